/*
 * Plays a room's rule demonstration over and over beside its text. StartInit makes a fresh engine
 * and card, CreateStartFreeItems drops the free items and starts the steps a second later, and
 * OnRuleFinish clears it all and books StartInit again. _restartPending covers the gap between
 * those two. A classic room shows its text without a card.
 */
#include "bingo/screens/bet/BingoKivraRuleUICtrl.h"

#include "bingo/engine/BingoPCF.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/RoundEngines.h"
#include "bingo/screens/CellItems.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"
#include "framework/ui/UIManager.h"
#include "shared/tables/GameRuleConfig.h"
#include "shared/tables/TableDataMannager.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr int FramesBeforeRestart = 5;

std::shared_ptr<const GameRuleConfig> FindRule(const std::string& room) {
    // Null both when the table is missing and when no row names the room; ShowRuleText then leaves
    // the texts as they are.
    const auto rows = TableDataMannager::I().GetTableRowDatas<GameRuleConfig>();
    if (!rows) return nullptr;
    const auto row = std::ranges::find_if(*rows, [&](const auto& rule) { return rule->GameType == room; });
    return row == rows->end() ? nullptr : *row;
}

}  // namespace

void BingoKivraRuleUICtrl::OnCreate() {
    BingoGameRuleBase::OnCreate();
    // The containers are handed to the base's members first, because DoSpecilSet scales them
    // through those.
    PanelContaner = _panelContaner;
    TempContaner = _tempContaner;
    DoSpecilSet();
    gameContents.emplace(ClassicBingoEngine::LevelConfig);
}

void BingoKivraRuleUICtrl::DoSpecilSet() {
    // This one room has its containers shrunk to 40 percent; the others keep the template's scale.
    if (ClassicBingoEngine::RoomName() != "BingoFuzzle") return;
    PanelContaner->SetScale(0.4f);
    TempContaner->SetScale(0.4f);
}

void BingoKivraRuleUICtrl::OnStart() {
    BingoGameRuleBase::OnStart();
    ShowRuleText();
    SchudleManger::I().NextFrame([] { UIManager::I().UpdateRenderIndexs(); });
    gameContents.value().Begin();
}

void BingoKivraRuleUICtrl::OnDestroy() {
    BingoGameRuleBase::OnDestroy();
    // Empty if OnCreate did not get as far as making it.
    if (gameContents) gameContents->Close();
}

void BingoKivraRuleUICtrl::ShowRuleText() {
    config = FindRule(ClassicBingoEngine::RoomName());
    if (!config) return;
    _rulerText->SetText(config->Descript);
    _rulerTitle->SetText(StringHelper::ToUpper(ClassicBingoEngine::LevelConfig->Name));
}

void BingoKivraRuleUICtrl::StartInit() {
    // Lifted before the early returns below, so a start that makes no card does not leave later
    // finishes blocked.
    _restartPending = false;
    PanelCtrls.clear();
    // A classic room has no demonstration.
    const LevelConfigPtr& room = ClassicBingoEngine::LevelConfig;
    Engine = QVPCD::IsClassic(room) ? nullptr : CreateRuleEngine(room);
    if (!Engine) return;
    PanelTemplate = QVPCD::LoadPanel(ClassicBingoEngine::LevelConfig->PanelPath, PanelContaner);
    if (!PanelTemplate) return;
    PanelTemplate->SetLocalPosition({0, 0});
    BingoGameRuleBase::StartInit();
    gameContents.value().StartGame(Engine.get());
}

void BingoKivraRuleUICtrl::CreateStartFreeItems() {
    ShowFreeItemCreateAni(Require(QVREngine()).DoStartCreateFreeItems());
    for (const BingoNodePtr& centre : Engine->GetAllPanelCenterNodes()) {
        const Ref<BingoPanelBaseCtrl> view = BingoPCF::GetPanelCtrl(centre);
        // A card without a free centre gets no opening daub.
        if (!view->FreeCenter) continue;
        DoSelectNode(BingoPCF::CreateNodeSelectMsg(view, BingoPCF::ToGridNode(centre), BCCDAF::Nst_StartFree));
    }
    // The first card owns the step: a restart destroys the cards, and must drop it with them. The card lies
    // inside this screen, so the screen outlives it.
    SchudleManger::I().Schudle({At(PanelCtrls, 0), [steps = taskQuence] { steps->ExeTask(); }}, 1);
}

void BingoKivraRuleUICtrl::ShowFreeItemCreateAni(const BingoNodes& cells) {
    CellItems::Drop(cells, TempContaner);
}

void BingoKivraRuleUICtrl::OnRuleFinish() {
    // A finish message that arrives before the restart is ignored; otherwise each would book a
    // StartInit of its own.
    if (std::exchange(_restartPending, true)) return;
    BingoGameRuleBase::OnRuleFinish();
    // Queued steps go before the cards do, so none is left in the queue for a card that is
    // destroyed.
    taskQuence->ClearnTask();
    NodeExtention::DestroyChilds(PanelContaner);
    NodeExtention::DestroyChilds(TempContaner);
    PanelCtrls.clear();
    // Booked on this screen five frames ahead, so the new card is not made in the same call that
    // destroys the old one.
    SchudleManger::I().NextFrame(FramesBeforeRestart, {this, &BingoKivraRuleUICtrl::StartInit});
    gameContents.value().GameOver(1);
}

}  // namespace velmor
