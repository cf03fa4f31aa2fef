/*
 * Runs the classic room on top of the shared engine: it draws the balls, supplies the cards and
 * their numbers, and adds this room's rewards and end of play. The constructor draws the balls
 * before any numbers are dealt, because dealing reads the drawn sequence. The level and the puzzle
 * are static and so shared by all engines of this kind, while the bingo targets belong to one
 * engine and are drawn when first asked for.
 */
#include "bingo/engine/ClassicBingoEngine.h"

#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoKivraPowers.h"
#include "bingo/engine/BingoRewardCtrl.h"
#include "bingo/engine/CallNumberManager.h"
#include "bingo/engine/ClassicBingoPanel.h"
#include "bingo/engine/PanelNumberCreater.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/rooms/RoomData.h"
#include "bingo/engine/rooms/RoomSteps.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

constexpr int BallsPerRound = 29;

LevelConfigPtr BlankFirstLevel() {
    return std::make_shared<GameLevelConfig>(GameLevelConfig{.Level = 1});
}

// The two statics outlive an engine, so the hook puts back the values they have at program start.
const RestartHook forgetRoom([] {
    ClassicBingoEngine::LevelConfig = BlankFirstLevel();
    ClassicBingoEngine::PuzzleDeatil = nullptr;
});

}  // namespace

LevelConfigPtr ClassicBingoEngine::LevelConfig = BlankFirstLevel();
PuzzleDeatilPtr ClassicBingoEngine::PuzzleDeatil;

ClassicBingoEngine::ClassicBingoEngine(int engineId) : BingoEngine(engineId) {
    PrepareCards();
    RewardCtrl = std::make_shared<BingoRewardCtrl>();
    PowersManager = std::make_shared<BingoKivraPowers>();
    PowersManager->OnStateUpdate.Add({this, &ClassicBingoEngine::OnPowerStateChange});
    PowersManager->OnChargeUpdate.Add({this, &ClassicBingoEngine::OnChargeUpdate});
    // The saved choice is assigned directly, since `SetIsAutoSelect` would write it straight back
    // to the player's data.
    IsAutoSelect = PlayerGOD::r().IsAutoSelect;
}

// The ball caller is a single shared object, so preparing another engine replaces its balls. The
// alias names the class in full because the method `PanelNumberCreater` hides it in this scope.
void ClassicBingoEngine::PrepareCards() {
    using Numberer = velmor::PanelNumberCreater;
    CallNumberManager::I().RandomInitCallNumber(1, Numberer::HighestNumber, BallsPerRound, Numberer::NumbersPerColumn);
    OutPanelCreater = {this, &ClassicBingoEngine::BingoKivraPanelCreater};
    NumberCreater = std::make_shared<Numberer>();
}

BingoPanelPtr ClassicBingoEngine::BingoKivraPanelCreater(int id) {
    // Each card gets a shape of its own, and with it its own daubs and its own random key nodes.
    auto panel = std::make_shared<ClassicBingoPanel>(this, std::make_shared<BingoShape>(5, 5));
    panel->PanelId = id;
    return panel;
}

int ClassicBingoEngine::GetPanelTargetBingoCount(int panelId) {
    // The targets of all cards are drawn together and kept. Asking once per card would advance the
    // saved schedule and its use counter each time. `PanelCount` must be final before the first
    // call, as it fixes the number of targets.
    if (panelTargetBingos.empty()) {
        panelTargetBingos =
            Require(RewardCtrl)
                .GetCardBingoCount(EngineId, PanelCount, QVPCD::IsSpecial(LevelConfig), PlayerGD::r().IsNoramlReward);
    }
    // Card ids serve as indexes here, so they must run from 0 to `PanelCount` - 1.
    return At(panelTargetBingos, panelId);
}

std::vector<CellNumber> ClassicBingoEngine::PanelNumberCreater(BingoPanel& panel) {
    return Require(NumberCreater).CreatePanelNumbers(&panel, GetWillCallNumbers(), false);
}

// Returns a copy, so a caller can loop over it while the sequence changes.
std::vector<int> ClassicBingoEngine::GetWillCallNumbers() const {
    return CallNumberManager::I().WillCallNumbers;
}

BingoNodes ClassicBingoEngine::DoStartCreateFreeItems() {
    std::vector<ToolsItem> items{{ItemType::CoinTool, 1}, {ItemType::Power, QVPCD::GetBetPowerCount(PerCardBet)}};
    // Puzzle pieces are laid out just while there is a puzzle that still lacks some.
    if (PuzzleDeatil && !PuzzleDeatil->IsFinish) {
        items.emplace_back(ItemType::Puzzle, QVPCD::GetPuzzleCount(PerCardBet, PanelCount));
    }
    return RandomCrateToolItem(items);
}

void ClassicBingoEngine::SetIsAutoSelect(bool isAutoSelect) {
    BingoEngine::SetIsAutoSelect(isAutoSelect);
    // Saving the choice lets the next engine start with it.
    PlayerGOD::w().IsAutoSelect = isAutoSelect;
}

void ClassicBingoEngine::DoNodeSelectRewards(NodeSelectResult& result) {
    BingoEngine::DoNodeSelectRewards(result);
    // A cell without a matching kind adds no such reward, yet the daub itself is still counted
    // below.
    if (const QVIT kind = QVPCD::QVType(result.Node->NodeType); kind != QVIT::None) AddNRR(kind, 1);
    AddNRR(ItemType::MarkNumber, 1);
}

void ClassicBingoEngine::NodeSelectOtherSpecilOpration(NodeSelectResult& result) {
    // One daub can complete several shapes at once and jump past the goal, hence the comparison
    // with at least. The card is closed before the base step, which therefore runs with the final
    // state.
    if (SizeOf(result.Panel->BingoInfos) >= RoomGoal::ClassicBingos) {
        result.Panel->UpdatePanelState(PanelSate::BingoRight);
        result.Set(BingoPCD::BingoEffectAutoHidden, false);
    }
    BingoEngine::NodeSelectOtherSpecilOpration(result);
}

BingoPanels ClassicBingoEngine::UseRoket() {
    // The cards are collected before any is closed, since closing changes the state that the
    // filter reads.
    const BingoPanels targets = FindPanels([](const auto& panel) { return panel->PanelSate != PanelSate::BingoRight; });
    // On other levels the cards are just returned; a special level gives each of them one extra
    // bingo and closes it.
    if (!QVPCD::IsSpecial(LevelConfig)) return targets;
    for (const BingoPanelPtr& panel : targets) {
        panel->AddBingoInfo(BingoType::SpecilBingo);
        panel->UpdatePanelState(PanelSate::BingoRight);
    }
    return targets;
}

void ClassicBingoEngine::DoGameOver(int overType) {
    BingoEngine::DoGameOver(overType);
    // The bingos of all cards add up: cards with 2, 0 and 1 contribute 3.
    for (const BingoPanelPtr& panel : PanelDatas) AddNRR(ItemType::Bingo, SizeOf(panel->BingoInfos));
}

// Plays a whole round in one go. Each card is opened, its centre daubed and the room's test setup
// applied; then the balls are taken in calling order straight from the sequence, without the timer
// and without being recorded as called.
void ClassicBingoEngine::DoTest() {
    for (const BingoPanelPtr& panel : PanelDatas) {
        panel->UpdatePanelState(PanelSate::Operation);
        DoSelectNode(panel, panel->GetNode(2, 2), BCCDAF::Nst_StartFree);
        RoomPlan::Of(RoomName()).TestStart(*panel);
    }
    for (const int number : GetWillCallNumbers()) {
        for (const BingoPanelPtr& panel : PanelDatas) {
            const auto cell = panel->NumberToNodeMap.find(number);
            // A ball that is not on this card, or whose cell is already daubed, is passed over.
            if (cell == panel->NumberToNodeMap.end() || !BingoNode::NoSelect(cell->second)) continue;
            const NodeSelectResultPtr result = DoSelectNode(panel, cell->second, BCCDAF::Nst_Auto);
            // A daub that loses the game marks its card as failed.
            if (result->IsGameFail) panel->UpdatePanelState(PanelSate::BingoError);
        }
    }
}

}  // namespace velmor
