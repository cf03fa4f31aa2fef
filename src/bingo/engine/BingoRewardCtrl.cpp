/*
 * Plans how many bingos the cards of a round should reach. The level's stored schedule is fetched
 * or created, one slot is dealt to each card, and the advanced schedule is saved with its table.
 * Slots come in batches of `LevelDataCount`, in which random gaps separate the winning ones, and a
 * new batch is drawn when the old one runs out, even in the middle of a round.
 */
#include "bingo/engine/BingoRewardCtrl.h"

#include <array>
#include <limits>

#include "app/player/PDM.h"
#include "shared/core/RandomSource.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

// The weights of one to four bingos.
constexpr std::array nomarlBingoCountProbility{0.82f, 0.12f, 0.05f, 0.01f};
constexpr std::array heightBingoCountProbility{0.72f, 0.20f, 0.07f, 0.01f};

}  // namespace

std::vector<int> BingoRewardCtrl::GetCardBingoCount(int nowLevel, int cardCount, bool isSpecilLevel,
                                                    bool isNomarl) const {
    // As one of the account's level tables, the schedules are saved once a frame and dropped with the account.
    const auto probalityData = PDM::GetCacheLevelData<CardBingoCountData>(SAVEKEY);
    // An existing schedule is kept as it is; the flag passed here counts for a new level alone.
    // The reference points into the table, so the changes below are part of what is saved.
    CardBingoCountData& schedule =
        probalityData->try_emplace(nowLevel, CardBingoCountData{.isNomarl = isNomarl}).first->second;
    std::vector<int> targets = CreteCardBingoCount(schedule, cardCount, isSpecilLevel, isNomarl);
    // Stopping at the maximum avoids an overflow to a negative count, which would pass the
    // `ProtectTimes` test.
    if (schedule.getTimes < std::numeric_limits<int>::max()) ++schedule.getTimes;
    PDM::SaveCacheLevelData(SAVEKEY, probalityData);
    return targets;
}

std::vector<int> BingoRewardCtrl::CreteCardBingoCount(CardBingoCountData& schedule, int cardCount, bool isSpecil,
                                                      bool isNomarl) {
    std::vector<int> targets(std::max(cardCount, 0));
    // Protected rounds leave the slots and the index untouched.
    if (schedule.getTimes <= ProtectTimes) {
        for (int& target : targets) target = isSpecil ? 1 : RandomSource::Range(1, 3);
        return RandomHelper::Confuse(targets);
    }

    if (schedule.isNomarl != isNomarl) {
        // Moving the index to the end makes the loop discard the slots drawn with the other odds.
        schedule.index = SizeOf(schedule.data);
        schedule.isNomarl = isNomarl;
    }
    for (int& target : targets) {
        // A new schedule has no slots, so its first card lands here too. With the index at 18 and
        // four cards, two take slots 18 and 19, and the others take 0 and 1 of a new batch.
        if (schedule.index < 0 || schedule.index >= SizeOf(schedule.data)) {
            schedule.data = GetLevelDatas(isSpecil, isNomarl);
            schedule.index = 0;
        }
        target = schedule.data[schedule.index++];
    }
    return targets;
}

std::vector<int> BingoRewardCtrl::GetLevelDatas(bool isSpecil, bool isNomarl) {
    std::vector<int> slots(LevelDataCount);
    // Each step draws its own gap. Gaps of 3, 5 and 4 put bingos in slots 2, 7 and 11. A gap must
    // be at least 1, or the index could go negative or stand still.
    for (int slot = GetLevelInterval(isSpecil, isNomarl) - 1; slot < LevelDataCount;
         slot += GetLevelInterval(isSpecil, isNomarl)) {
        slots[slot] = GetBingoCount(isSpecil, isNomarl);
    }
    return slots;
}

int BingoRewardCtrl::GetLevelInterval(bool isSpecil, bool isNomarl) {
    if (isNomarl) return isSpecil ? RandomHelper::Random(2, 5) : RandomHelper::Random(3, 7);
    // The cast cuts off the fraction, so 1.9 gives a gap of 1 and 3.5 a gap of 3.
    return isSpecil ? static_cast<int>(RandomHelper::Random(1.0f, 3.6f)) : RandomHelper::Random(1, 6);
}

int BingoRewardCtrl::GetBingoCount(bool isSpecil, bool isNomarl) {
    if (isSpecil) return 1;
    const auto& weights = isNomarl ? nomarlBingoCountProbility : heightBingoCountProbility;
    // Index 0 stands for one bingo, hence the added 1.
    return RandomHelper::GetIndexByWeight(weights, std::identity()) + 1;
}

}  // namespace velmor
