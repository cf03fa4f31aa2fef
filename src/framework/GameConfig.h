/*
 * Declares the game's tuning numbers in two groups: constants fixed at compile time, and variables
 * that start from the defaults in GameConfig.cpp and can be replaced while the program runs.
 */
#pragma once

#include <array>

#include "shared/time/TimeSpan.h"

namespace velmor {

/// The tuning numbers of the game's economy and rounds.
class GameConfig {
public:
    static constexpr int MaxLayer = 51;
    static constexpr int canBuyCardTimes = 4;
    static constexpr int maxLevel = 276;
    static constexpr int pageLevelCount = 12;
    static constexpr int InviteReward = 15;
    static constexpr int InstallReward = 3000;
    static constexpr int VideoAdReward = 1;
    static constexpr int VideoAdCoinReward = 500;
    static constexpr int VipPointForAd = 1;
    static constexpr int VipMaxLevel = 8;
    static constexpr int VipBounsPerDay = 3000;

    // From here on the values are set during static initialisation, so initialisers in other
    // source files cannot count on them being ready. The constants above have no such limit.
    static int localHeadpicCount;
    static bool isEditMode;
    static int DailyBounds;
    static int FreeBoundsRewards;
    /// The period of the free-gem bonus.
    static TimeSpan FreeBounsTime;
    static int CallNumberCount;
    static int RounderTime;
    static TimeSpan BounsPoolTime;
    static std::array<int, 16> KenoBetNumbers;
    static int KenoMaxBetLevel;
    static int KenoBounsFreeTimes;
    static std::array<float, 5> CallNumberIntervals;
    static std::array<float, 5> BounsPoolShowRate;
    static bool IsExportExcel;

    static int RateGameReward();
};

}  // namespace velmor
