/*
 * Answers rule questions from the game's tables and the player's record, and applies changes to
 * that record. Table lookups share `FirstRow`, whose null result callers must handle. Levelling
 * needs both experience and rounds played, so the progress value and `AddXp` read the same row,
 * that of the next level. Rewards that depend on the bet first turn it into a step with
 * `GetBoxLevel`.
 */
#include "bingo/engine/QVPCD.h"

#include <limits>
#include <stdexcept>

#include "app/defines/PowerRules.h"
#include "app/defines/ProjectMessage.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/BingoEngine.h"
#include "framework/MessageManger.h"
#include "shared/core/Errors.h"
#include "shared/tables/GameVipConfig.h"
#include "shared/tables/PlayerLevelConfig.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {
namespace {

/// Power-ups are counted in `int`s; a count beyond them is a mistake, not a grant to cut short.
int PowerCount(std::int64_t count) {
    if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
        Throw<std::out_of_range>("too many power-ups to grant at once: " + std::to_string(count));
    return static_cast<int>(count);
}

/// By bet step, then by one to five gems.
constexpr int BetCountToGemPoint[6][5]{
    {0, 0, 0, 0, 0},
    {100, 300, 500, 1000, 1500},
    {150, 600, 900, 1500, 2000},
    {200, 1000, 1500, 2000, 2500},
    {300, 1800, 2500, 3000, 3500},
    {500, 3500, 4500, 5000, 10000},
};

// Gives the first match in table order, so an earlier row wins if two fit. The result is null both
// when the table is absent and when no row matches.
template <class Row, class Predicate>
std::shared_ptr<const Row> FirstRow(Predicate matches) {
    const auto rows = TableDataMannager::I().GetTableRowDatas<Row>();
    if (!rows) return nullptr;
    const auto row = std::ranges::find_if(*rows, [&](const auto& each) { return matches(*each); });
    return row == rows->end() ? nullptr : *row;
}

/// A need of nothing is met.
float ShareOf(int have, int need) {
    return need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1;
}

}  // namespace

LevelConfigPtr QVPCD::GetBigLevelConfig(int bigLevel) {
    return FirstRow<GameLevelConfig>([&](const auto& row) { return row.Level == bigLevel; });
}

int QVPCD::GetCanUnlockBigLevel(int playerLevel) {
    const auto rows = TableDataMannager::I().GetTableRowDatas<GameLevelConfig>();
    // Starting from the first row gives even a player below every unlock level a room. After that
    // the last unlocked row in table order wins, so the order of the rows matters.
    int level = At(Require(rows), 0)->Level;
    for (const LevelConfigPtr& row : *rows) {
        if (row->UnlockLevel <= playerLevel) level = row->Level;
    }
    return level;
}

void QVPCD::SetSpecilType(const BingoNodePtr& node, int type) {
    if (node) node->Set(NodeSpecilType, type);
}

int QVPCD::GetSpecilType(const BingoNodePtr& node, int def) {
    return node ? node->GetValue(NodeSpecilType, def) : def;
}

// `Type` holds one of several kinds; an absent item, or one that holds another kind, yields
// `None`.
QVIT QVPCD::QVType(const std::optional<ToolsItem>& item) {
    const QVIT* kind = item ? std::get_if<QVIT>(&item->Type) : nullptr;
    return kind ? *kind : QVIT::None;
}

bool QVPCD::IsNone(const std::optional<ToolsItem>& item) {
    // Both kinds are asked, because an item with a `QVIT` kind is present even if its `ItemType`
    // is `None`.
    return !item || (item->ItemType() == ItemType::None && QVType(item) == QVIT::None);
}

FlyObjType QVPCD::GetTipFlyType(ItemType type) {
    switch (type) {
        case ItemType::Coin: return FlyObjType::Coin;
        case ItemType::Diamond: return FlyObjType::Diamon;
        case ItemType::Xp: return FlyObjType::Xp;
        default: return PowerRules::IsPower(type) ? FlyObjType::Power : FlyObjType::None;
    }
}

// The delay and broadcast arguments matter only for coins and diamonds. A gather type is first
// turned into actual power-ups. Types without a branch, experience among them, change nothing.
void QVPCD::ChangeItemData(ItemType type, std::int64_t count, float dealyBroadcaset, bool isBroadcaset) {
    if (type == ItemType::GemPoint) {
        PlayerGD::w().GemPointCount += count;
    } else if (type == ItemType::Diamond) {
        PDM::ChangeDiamon(count, dealyBroadcaset, isBroadcaset);
    } else if (type == ItemType::Coin) {
        PDM::ChangeCoin(count, dealyBroadcaset, isBroadcaset);
    } else if (PowerRules::IsGatherPower(type)) {
        PDM::ChangePower(PowerRules::CreateGatherItems(type, PowerCount(count)), false);
    } else if (PowerRules::IsPower(type)) {
        PDM::ChangePower(ToolsItem(type, PowerCount(count)), false);
    }
}

void QVPCD::SubmitBingoCount(int count) {
    if (count > 0 && !PlayerData::r().GameId.empty()) PlayerGOD::w().RankPointCache += count;
}

int QVPCD::GetVipDailyBouns() {
    const auto row = PDM::GetVipConfig(PlayerGD::r().VipLevel);
    return row ? row->DailyBounsMore : 0;
}

std::shared_ptr<const PlayerLevelConfig> QVPCD::GetPlayerLevelConfig(int level) {
    return FirstRow<PlayerLevelConfig>([&](const auto& row) { return row.LevelMin <= level && level <= row.LevelMax; });
}

// The need is stored with the level to be reached, hence the row of `nowLevel + 1`. Without such a
// row it is 0.
int QVPCD::LevelUpNeedXp(int nowLevel) {
    const auto next = GetPlayerLevelConfig(nowLevel + 1);
    return next ? next->NeedXp : 0;
}

float QVPCD::GetLevelUpProgress(int nowLevel, int xpCount, int playTimes) {
    const auto next = GetPlayerLevelConfig(nowLevel + 1);
    if (!next) return 1;
    const float xp = ShareOf(xpCount, next->NeedXp);
    const float rounds = ShareOf(playTimes, next->NeedRounder);
    // With half of the experience and half of the rounds this is (0.5 + 0.5) / (1 + 1) = 0.5. A
    // surplus in one cannot make up for the other: twice the experience and no rounds gives 2 / 3.
    // Only when both needs are met does it reach 1.
    return std::clamp((xp + rounds) / (std::max(xp, 1.0f) + std::max(rounds, 1.0f)), 0.0f, 1.0f);
}

float QVPCD::NowLevelUpProgress() {
    const PlayerGD& player = PlayerGD::r();
    return GetLevelUpProgress(player.PlayerLevel, player.NowXpCount, player.LevelUpPalyTimes);
}

std::string QVPCD::GetLevelProgressString() {
    return fmt::format("{}/{}", PlayerGD::r().NowXpCount, LevelUpNeedXp(PlayerGD::r().PlayerLevel));
}

bool QVPCD::AddXp(int count, bool isBroadcaset) {
    // False when there is no next level.
    const auto hasPlayedEnough = [](int level) {
        const auto next = GetPlayerLevelConfig(level + 1);
        return next && PlayerGD::r().LevelUpPalyTimes >= next->NeedRounder;
    };
    // Has to be read before the experience is added, since the message carries the progress from
    // both sides of the change.
    const float before = NowLevelUpProgress();
    const bool wentUp = PDM::AddLevelXp(&LevelUpNeedXp, count, hasPlayedEnough, isBroadcaset);
    // Rounds count towards a single level, so they start again before the new progress is worked
    // out.
    if (wentUp) PlayerGD::w().LevelUpPalyTimes = 0;
    if (isBroadcaset) {
        MessageManger::SendMessage(ProjectMessage::PlayerXpCountChange,
                                   CTuple<float, float>(before, NowLevelUpProgress()));
    }
    return wentUp;
}

// The bet's position among the allowed values, from 0, or -1 for a bet that is not one of them.
int QVPCD::GetBoxLevel(int perCardBetCount) {
    const std::vector<int>& steps = BingoEngine::PerCardBetValues;
    const auto step = std::ranges::find(steps, perCardBetCount);
    return step == steps.end() ? -1 : static_cast<int>(step - steps.begin());
}

int QVPCD::MarkNumberXpCount(int perCardBetCount) {
    // The lowest bet earns 1 per mark and each step one more; an unknown bet earns 0, as -1 + 1.
    return GetBoxLevel(perCardBetCount) + 1;
}

int QVPCD::GetBetPowerCount(int perCardBetCount) {
    const int step = GetBoxLevel(perCardBetCount);
    if (step == 0) return 0;
    // Steps 1 to 3 give one power-up, step 4 and above two.
    return step >= 1 && step <= 3 ? 1 : 2;
}

int QVPCD::GetPuzzleCount(int perCardBetCount, int) {
    const int step = GetBoxLevel(perCardBetCount);
    if (step == 0) return 0;
    // The second piece comes one step sooner than the second power-up does: steps 1 and 2 give one
    // piece, step 3 already two.
    return step == 1 || step == 2 ? 1 : 2;
}

int QVPCD::GetGemPoint(int betCount, int gemCount) {
    const int step = GetBoxLevel(betCount);
    if (gemCount <= 0 || step <= 0) return 0;
    // Higher steps use the last row, and more than five gems count as five. Step 2 with three gems
    // gives 900, and with seven gems 2000.
    const auto& byGems = BetCountToGemPoint[std::min(step, SizeOf(BetCountToGemPoint) - 1)];
    return byGems[std::min(gemCount, SizeOf(byGems)) - 1];
}

// The size of a puzzle stage, unlike the overload above, which gives the pieces that a bet brings.
// No room or an unknown stage counts as 0 pieces.
int QVPCD::GetPuzzleCount(const LevelConfigPtr& levelConfig, int puzzleLevel) {
    if (!levelConfig) return 0;
    switch (puzzleLevel) {
        case 1: return levelConfig->Puzzle1Count;
        case 2: return levelConfig->Puzzle2Count;
        case 3: return levelConfig->Puzzle3Count;
        default: return 0;
    }
}

}  // namespace velmor
