// Turning a finished round's counters into rewards.

#include <limits>

#include "app/player/GameTaskMananger.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoPCF.h"
#include "bingo/engine/ClassicBingoEngine.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/SummaryInfo.h"
#include "bingo/engine/rooms/RoomData.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

using enum ItemType;

constexpr int CoinsPerCoinTool = 100;

// Totals are kept in 64 bits but shown as `int`: 3,000,000,000 becomes 2,147,483,647, and a
// negative total becomes 0.
int Narrow(std::int64_t total) {
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

std::vector<ToolsItem> PlayerValues() {
    const PlayerGD& player = PlayerGD::r();
    return {{Coin, Narrow(player.CoinCount)},
            {Diamond, Narrow(player.DiamonCount)},
            {Power, player.GetPowerCount()},
            {Xp, player.NowXpCount},
            {PlayerLevel, player.PlayerLevel}};
}

/// Pays a step's rewards without announcing them, since the summary screen animates the currency bar itself.
/// `Power` is paid as kinds of the given groups.
void Pay(SummaryInfo& step, const std::vector<ItemType>& powerGroups = {BasicPower}) {
    // `Before` and `After` must enclose the payment, because the screen animates from one to the
    // other.
    step.Before = PlayerValues();
    for (const ToolsItem& reward : step.Rewards) {
        switch (reward.ItemType()) {
            case BounsPool: PlayerGD::w().HouriBounsCount += reward.Count; break;
            case Power: PDM::ChangePower(BingoPCF::CreateGatherItems(reward.Count, powerGroups), false); break;
            // `Xp` ends up here too, and `ChangeItemData` does nothing with it. Experience has to
            // go through `QVPCD::AddXp`, which also handles level-ups.
            default: QVPCD::ChangeItemData(reward.ItemType(), reward.Count, 0, false);
        }
    }
    step.After = PlayerValues();
}

/// Places as many of the pieces as the present stage can take, and takes them off `pieces`.
std::shared_ptr<RewardPuzzleInfo> FillStage(PuzzleDeatil& puzzle, const LevelConfigPtr& level, int& pieces) {
    // One pass never goes beyond one stage. With 7 of 9 pieces placed and 5 in hand, it takes 2,
    // completes the stage and leaves 3 for the next pass.
    auto pass = std::make_shared<RewardPuzzleInfo>();
    pass->NowLevel = puzzle.NowLevel;
    pass->TargetCount = QVPCD::GetPuzzleCount(level, puzzle.NowLevel);
    pass->BeforeCount = puzzle.GetCount;
    // `pieces` must not be negative, or the bounds of the clamp would cross; the caller's loop
    // sees to that. A stage that is already full takes 0 and completes at once.
    const int taken = std::clamp(pass->TargetCount - puzzle.GetCount, 0, pieces);
    pieces -= taken;
    puzzle.GetCount += taken;
    // The positions are drawn from the flags in `Detail`, so they must be marked as used before
    // another draw.
    pass->UseIndexs = puzzle.RandomGetUnUsePos(taken);
    puzzle.SetIsUsed(pass->UseIndexs);
    if (puzzle.GetCount < pass->TargetCount) return pass;

    // Chosen before `NowLevel` moves on, since the reward belongs to the stage just completed:
    // diamonds for stage 1, one `BounsPool` for a later one.
    pass->Rewards = {puzzle.NowLevel == 1 ? ToolsItem(Diamond, level->Puzzle1Reward) : ToolsItem(BounsPool, 1)};
    if (puzzle.NowLevel == PuzzleDeatil::LastStage) {
        puzzle.IsFinish = pass->IsComplish = true;
    } else {
        pass->IsUpLevel = true;
        pass->UpLevel = ++puzzle.NowLevel;
        // Needs the raised `NowLevel`, because the new stage has its own number of pieces. The
        // count and the flags start again from zero.
        puzzle.ResetGet(QVPCD::GetPuzzleCount(level, puzzle.NowLevel));
    }
    return pass;
}

/// Pieces beyond a finished puzzle are dropped.
RewardPuzzleInfos DoCollectPuzzle(int pieces) {
    // The loop ends because a pass that does not complete its stage has used up all the pieces,
    // and completing the last stage sets `IsFinish`. The puzzle is changed in place and then
    // stored under the room's level.
    const PuzzleDeatilPtr puzzle = ClassicBingoEngine::PuzzleDeatil;
    const LevelConfigPtr level = ClassicBingoEngine::LevelConfig;
    if (!puzzle || !puzzle->IsSound()) return {};

    RewardPuzzleInfos passes;
    while (pieces > 0 && !puzzle->IsFinish) passes.push_back(FillStage(*puzzle, level, pieces));
    if (!passes.empty()) ++PlayerGOD::w().LocalPuzzleVersion;
    PDM::SetLevelData(SampleDataKey::puzzleDetailData, Require(level).Level, puzzle);
    return passes;
}

// These rewards go straight to the player and not through the round's counters, so they do not
// appear among the counter rewards paid later.
void DoRewardPuzzleGift(const RewardPuzzleInfos& passes) {
    for (const auto& pass : passes) {
        if (!pass->Rewards.empty()) Pay(*pass);
    }
}

SummaryInfoPtr PayLevelUpGifts() {
    // Read after `AddXp` has reported the rise, so the gift follows the new level: reaching level
    // 7 brings 7 diamonds.
    const int level = PlayerGD::r().PlayerLevel;
    PDM::AddVipPoint(level, false);
    auto gifts = std::make_shared<SummaryInfo>();
    gifts->Rewards = {{Diamond, level}, {Coin, RandomHelper::Random(100, 500)}, {Power, 3}};
    Pay(*gifts);
    return gifts;
}

}  // namespace

// The order matters: the copies are taken before anything is paid, the counters are completed
// before they are paid out, and the statistics come last.
void ClassicBingoEngine::Summary() {
    // Set first: a settlement that failed halfway must not pay its first steps again.
    if (std::exchange(_isSettled, true)) return;
    PlayerBeforeSummary = std::make_shared<const PlayerGD>(PlayerGD::r());
    // A copy of the object, not of the pointer, since `DoCollectPuzzle` changes the shared puzzle
    // itself.
    if (PuzzleDeatil) PuzzleBeforeSummary = std::make_shared<velmor::PuzzleDeatil>(*PuzzleDeatil);
    RecoderSummaryBefore();
    DoCommonSummary();
    RewardToPlayer();
    UpdateStatistics();
}

std::vector<ToolsItem> ClassicBingoEngine::CounterValues() const {
    std::vector<ToolsItem> values;
    for (const ItemType kind : SummaryItemTypes) values.emplace_back(kind, GetNRR(kind));
    return values;
}

void ClassicBingoEngine::RecoderSummaryBefore() {
    const auto step = std::make_shared<SummaryInfo>();
    step->Before = CounterValues();
    SummaryInfos[BingoPCD::SummaryBefore] = step;
}

// The doubling items double once, however many were collected.
std::vector<ToolsItem> ClassicBingoEngine::RewardsFor(ItemType kind, int count) const {
    // The result is added to the counters by the caller. Three `CoinTool` give 300 coins;
    // `DoubleXp` returns the experience gathered so far, so 40 becomes 80. `Puzzle` gives nothing
    // here, as its gifts are already paid.
    switch (kind) {
        case CoinTool: return {{Coin, count * CoinsPerCoinTool}};
        case DiamondTool: return {{Diamond, count}};
        case XpTool: return {{Xp, count * Require(LevelConfig).XpToolValue}};
        case Bingo: return {{Diamond, count * PerCardBet}};
        case MarkNumber: return {{Xp, count * QVPCD::MarkNumberXpCount(PerCardBet)}};
        case DoubleXp: return {{Xp, GetNRR(Xp)}};
        case DoubleAllWin: {
            std::vector<ToolsItem> again;
            for (const ItemType won : CanDoubleTypes) {
                if (GetNRR(won) > 0) again.emplace_back(won, GetNRR(won));
            }
            return again;
        }
        default: return {};
    }
}

// Later steps build on the counters that earlier ones raised, so the doublings must follow the
// tools, bingos and marks. With both doublings, 50 experience becomes 100 and then 200. The two
// sequence arrays are read with the same index and must stay in step.
void ClassicBingoEngine::DoCommonSummary() {
    for (std::size_t i = 0; i < SummaryItemTypeQuence.size(); ++i) {
        const ItemType kind = SummaryItemTypeQuence[i];
        const int count = GetNRR(kind);
        if (count == 0) continue;

        const auto step = std::make_shared<SummaryInfo>();
        step->Before = CounterValues();
        if (kind == Puzzle) {
            const RewardPuzzleInfos passes = DoCollectPuzzle(count);
            // Without a sound, unfinished puzzle the pieces bring nothing, and the step is left
            // out of `SummaryInfos`.
            if (passes.empty()) continue;
            DoRewardPuzzleGift(passes);
            step->Set(BingoPCD::SummaryPuzzleInfo, passes);
        }
        step->Rewards = RewardsFor(kind, count);
        for (const ToolsItem& reward : step->Rewards) AddNRR(reward.ItemType(), reward.Count);
        step->After = CounterValues();
        SummaryInfos[SummaryItemTypeQuenceKey[i]] = step;
    }
}

void ClassicBingoEngine::RewardToPlayer() {
    const auto step = std::make_shared<SummaryInfo>();
    step->Rewards = CounterValues();
    Pay(*step, {BasicPower, RarePower});  // all but the experience

    // Taken before this round is added to `LevelUpPalyTimes`, because progress depends on rounds
    // as well as experience. The round must then be counted before `AddXp`, which checks whether
    // enough rounds were played.
    step->Set(BingoPCD::SummaryXpProBefore, QVPCD::NowLevelUpProgress());
    ++PlayerGD::w().LevelUpPalyTimes;
    if (QVPCD::AddXp(GetNRR(Xp), false)) step->Set(BingoPCD::PlayerLevelUpInfo, PayLevelUpGifts());
    step->Set(BingoPCD::SummaryXpProAfter, QVPCD::NowLevelUpProgress());
    SummaryInfos[BingoPCD::SummaryRewardToPlayer] = step;
}

void ClassicBingoEngine::UpdateStatistics() const {
    PlayerGD::w().TotalBingoCount += GetNRR(Bingo);
    PlayerGD::w().TotalCardPlay += PanelCount;
    // Counted as the round is settled, so that a round left before its summary is counted all the same.
    ++PlayerGOD::w().PlayBingoTimes;

    GameTaskMananger& quests = GameTaskMananger::I();
    quests.UpdateByTaskType(QuestType::PlayAnyRound, 1, true);
    quests.UpdateByTaskType(QuestType::DaubTiles, GetNRR(MarkNumber), true);
    // Bingo quests go by card, not by round: two cards with one bingo each advance `SingleBingo`
    // twice and `DoubleBingo` not at all.
    for (const BingoPanelPtr& panel : PanelDatas) {
        const int bingos = SizeOf(panel->BingoInfos);
        if (bingos == 1) quests.UpdateByTaskType(QuestType::SingleBingo, 1, true);
        if (bingos == 2) quests.UpdateByTaskType(QuestType::DoubleBingo, 1, true);
        if (bingos >= RoomGoal::ClassicBingos) quests.UpdateByTaskType(QuestType::MegaBingo, 1, true);
    }
}

}  // namespace velmor
