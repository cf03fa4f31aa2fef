/*
 * Sets up the round on the game screen and lays out its cards. `OnCreate` makes the engine and
 * picks the card mode, `OnStart` loads the room and hands over to the base, and the start steps
 * overridden here each pass the chain on when their animation is done. A setup that fails, or a
 * card without cells, leads to `GiveUpRound` instead. `InitUICardModelData` sets the container,
 * scale and page count together, and card creation, resizing and page turns all rely on them
 * agreeing.
 */
#include "bingo/screens/BingoKivraContentCtrl.h"

#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/RoundEngines.h"
#include "bingo/screens/BingoGrid.h"
#include "bingo/screens/CellItems.h"
#include "bingo/screens/QVEnvets.h"
#include "bingo/screens/hud/BingoKivraTipUICtrl.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/CameraViewAdjust.h"
#include "framework/ui/SampleTweenVaule.h"
#include "framework/ui/UIManager.h"
#include "platform/widgets/LayoutGroup.h"
#include "ui/input/GustureCapture.h"

namespace velmor {
namespace {

constexpr int BigCardsPerPage = 2;
constexpr Vec3 BigCardScale{1, 1, 1};
constexpr Vec3 SmallCardScale{0.65f, 0.6f, 0};
constexpr float PageTurnSeconds = 0.3f;
/// Up to this player level, cards hint at the called numbers.
constexpr int LastBeginnerLevel = 4;

struct SmallCardGrid {
    int columns;
    Vec2 spacing;
};

// Four small cards make two rows of two; six make two rows of three.
SmallCardGrid SmallCardGridFor(int cards) {
    return cards <= 4 ? SmallCardGrid{2, {222, 18}} : SmallCardGrid{3, {78, 18}};
}

}  // namespace

HandlerTable<BingoKivraContentCtrl> BingoKivraContentCtrl::Handlers() {
    return {{&BingoKivraContentCtrl::OnCameraViewReszie, LocalMsgHanderAttribute(CameraViewEvent::Resize)},
            {&BingoKivraContentCtrl::OnCardShowModelChange, LocalMsgHanderAttribute(QVEnvets::CardShowModelChange)}};
}

void BingoKivraContentCtrl::OnCreate() {
    BingoGameMainBase::OnCreate();
    // A failure is only noted here, and `OnStart` acts on it.
    _isSetUp = Guarded([this] {
        TempContaner = _tempContaner;
        Engine = CreateEngine();
        InitUICardModelData();
        gameContents.emplace(ClassicBingoEngine::LevelConfig);
    });
}

std::shared_ptr<BingoEngine> BingoKivraContentCtrl::CreateEngine() {
    return CreateRoundEngine(ClassicBingoEngine::LevelConfig);
}

void BingoKivraContentCtrl::OnStart() {
    // A screen that cannot set its round up gives the round up, rather than leave one that never begins.
    if (!_isSetUp || !Guarded([this] { StartRound(); })) GiveUpRound();
}

void BingoKivraContentCtrl::StartRound() {
    MessageManger::I().AddEvent(this);
    const GameLevelConfig& room = Require(ClassicBingoEngine::LevelConfig);
    if (const SpritePtr scenery = QVPCD::LoadBackground(std::to_string(room.Level))) {
        _background->SetSprite(scenery);
    }
    _bingoGameContent->Get<GustureCapture>()->OnGustureEnd.Add({this, &BingoKivraContentCtrl::GusturePageChange});
    // A card that does not read leaves the round without cards, so that it is given up like one that is missing.
    Guarded([&] { PanelTemplate = QVPCD::LoadPanel(room.PanelPath, PanelContaner); });
    // The card template has to be loaded by now, since the base's start leads on to creating the
    // cards.
    BingoGameMainBase::OnStart();
    if (IsTutorialDue()) KeepBallsForTheLesson();
    SchudleManger::I().NextFrame({this, &BingoKivraContentCtrl::StartNextFrame});
    gameContents->Begin();
}

void BingoKivraContentCtrl::StartNextFrame() {
    UIManager::I().UpdateRenderIndexs();
}

void BingoKivraContentCtrl::OnDestroy() {
    BingoGameMainBase::OnDestroy();
    MessageManger::I().RemoveEvent(this);
    // Absent when `OnCreate` failed before reaching it.
    if (gameContents) gameContents->Close();
}

void BingoKivraContentCtrl::CreatePanels(int Count) {
    BingoGameMainBase::CreatePanels(Count);
    for (const auto& view : PanelCtrls) ApplyPanelScale(*view->GetNode());
}

void BingoKivraContentCtrl::InitPanels() {
    // Each card is guarded on its own, so one that fails does not keep the rest from being set up.
    // What counts is the check below, not the failure.
    for (int i = 0; i < SizeOf(PanelCtrls); ++i) Guarded([&] { PanelCtrls[i]->InitPanel(At(Engine->PanelDatas, i)); });
    const auto hasCells = [](const Ref<BingoPanelBaseCtrl>& view) {
        if (!view || !view->PanelData || !view->Grid) return false;
        return std::ranges::all_of(view->Grid->AllNodes,
                                   [](const BingoGridNodePtr& cell) { return static_cast<bool>(cell->NodeObj); });
    };
    if (SizeOf(PanelCtrls) != BingoEngine::PanelCount || !std::ranges::all_of(PanelCtrls, hasCells)) {
        // Returns without `ExeTask`, so the chain stops here and the round never starts.
        return GiveUpRound();
    }
    taskQuence->ExeTask();
}

void BingoKivraContentCtrl::DoUIOpenAni() {
    SchudleManger::I().Schudle(taskQuence->Next(), 0.5f, this);
}

void BingoKivraContentCtrl::CreateStartFreeItems() {
    // The icons fly at the cards' current scale, so that they match the cells they land on.
    CellItems::Drop(QVEngine()->DoStartCreateFreeItems(), TempContaner, PanelScale.XY());
    for (const BingoNodePtr& centre : Engine->GetAllPanelCenterNodes()) {
        const Ref<BingoPanelBaseCtrl> view = BingoPCF::GetPanelCtrl(centre);
        if (view->FreeCenter) view->SelectNode(view->BingoNodeToGridNode(centre), BCCDAF::Nst_StartFree);
    }
    // Leaves the drops and the free daubs a second before the next step.
    SchudleManger::I().Schudle(taskQuence->Next(), 1, this);
}

void BingoKivraContentCtrl::ShowReading() {
    BingoKivraTipUICtrl::I->ShowReading123(taskQuence->Next());
}

void BingoKivraContentCtrl::StopReading() {
    if (BingoKivraTipUICtrl::I) BingoKivraTipUICtrl::I->StopReading123();
}

void BingoKivraContentCtrl::GameStart() {
    IsTutorialDue() ? StartTutorialRound() : BingoGameMainBase::GameStart();
}

void BingoKivraContentCtrl::OnCallNumber(int callNumber) {
    BingoGameMainBase::OnCallNumber(callNumber);
    // Level 4 still gets hints and level 5 does not. The tutorial round goes without them at any
    // level.
    if (IsTutorialDue() || PlayerGD::r().PlayerLevel > LastBeginnerLevel) return;
    for (const auto& view : PanelsInPlay()) view->TipNumberCalled(callNumber);
}

bool BingoKivraContentCtrl::IsSmallCard() const {
    // One or two cards are shown big whatever the player has chosen.
    return BingoEngine::PanelCount > BigCardsPerPage && PlayerGOD::r().IsSmallCardModel;
}

void BingoKivraContentCtrl::InitUICardModelData() {
    IsSmallPanel = IsSmallCard();
    PagePanelCount = IsSmallPanel ? BingoEngine::PanelCount : BigCardsPerPage;
    // Follows from the line above: 5 big cards at 2 a page give (5 + 2 - 1) / 2 = 3 pages, while
    // small cards share a single page.
    MaxPage = CountPages();
    _smallCardScrollRect->GetNode()->SetActive(IsSmallPanel);
    _bigCardScrollRect->GetNode()->SetActive(!IsSmallPanel);
    PanelScrollRect = IsSmallPanel ? _smallCardScrollRect : _bigCardScrollRect;
    PanelContaner = PanelScrollRect->content;
    PanelScale = panelScale = IsSmallPanel ? SmallCardScale : BigCardScale;
    if (IsSmallPanel) {
        const SmallCardGrid grid = SmallCardGridFor(BingoEngine::PanelCount);
        PanelContaner->Get<GridLayout>()->columns = grid.columns;
        panelSpacing = grid.spacing;
    }
    ScalePanelGrids(CameraViewAdjust::I()->ScaleRate());
}

void BingoKivraContentCtrl::ScalePanelGrids(Vec2 rate) {
    if (!IsSmallPanel) return;
    // Worked out from the unfitted `panelScale`, so repeated resizes do not add up. Only the
    // height's rate is used, for the width too, which keeps the card's proportions: at a rate of
    // 1.2, 0.65 by 0.6 becomes 0.78 by 0.72.
    PanelScale = {panelScale.x * rate.y, panelScale.y * rate.y, panelScale.z * rate.y};
    GridLayout& grid = *PanelContaner->Get<GridLayout>();
    // The layout's cell size stays as it is, so the gap between rows takes up the growth: at 1.2
    // and a cell height of 400, 18 becomes 98.
    grid.spacing = {panelSpacing.x, panelSpacing.y + (rate.y - 1) * grid.cellSize.y};
    for (const auto& view : PanelCtrls) ApplyPanelScale(*view->GetNode());
}

void BingoKivraContentCtrl::ApplyPanelScale(Node& node) const {
    node.SetScale(PanelScale.XY());
    node.SetDepthScale(PanelScale.z);
}

void BingoKivraContentCtrl::OnCardShowModelChange() {
    if (!CanChangeCard() || IsSmallPanel == PlayerGOD::r().IsSmallCardModel) return;
    // Kept before `InitUICardModelData` points `PanelContaner` at the other view; the cards still
    // hang in this one.
    const Ref<Node> oldContainer = PanelContaner;
    InitUICardModelData();
    for (const Ref<Node>& card : oldContainer->Children()) {
        card->SetParent(PanelContaner);
        // Needed for big cards, which `ScalePanelGrids` returns without touching.
        ApplyPanelScale(*card);
    }
    NowPage = 1;
    if (!IsSmallPanel) SchudleManger::I().NextFrame({this, [this] { DoChangePage(1); }});
}

void BingoKivraContentCtrl::GusturePageChange(float value) {
    const int page = NowPage + (value > 0 ? 1 : -1);
    // Wraps at both ends: with 3 pages, going on from page 3 leads to 1, and going back from page
    // 1 leads to 3.
    DoChangePage(page < 1 ? MaxPage : page > MaxPage ? 1 : page);
}

void BingoKivraContentCtrl::DoChangePage(int nowPage) {
    if (!AllowChangePage) return;
    // Otherwise two turns would move the same view at once. The new turn starts from wherever the
    // old one stopped.
    if (_pageTurn) _pageTurn->Stop();
    if (MaxPage > 1) {
        const Ref<ScrollView> pages = PanelScrollRect;
        const float from = pages->VerticalPosition();
        // Position 1 is the top, so of 3 pages the first is at 1, the second at 0.5 and the third
        // at 0. A single page would divide by zero, hence the check above.
        const float to = 1 - static_cast<float>(nowPage - 1) / static_cast<float>(MaxPage - 1);
        _pageTurn = SampleTweenVaule::Float0To1Tween(this, PageTurnSeconds,
                                                     [=](float t) { pages->SetVerticalPosition(Lerp(from, to, t)); });
    }
    NowPage = nowPage;
    // Sent as the turn begins, not when it ends, and for a single page as well.
    MessageManger::SendMessage(BingoGameEvent::PageChange, nowPage);
}

}  // namespace velmor
