/*
 * Gives the adjustable numbers of the game their starting values and picks the reward for rating
 * the game by store channel.
 */
#include "framework/GameConfig.h"

#include "framework/AppConst.h"
#include "framework/Setting.h"

namespace velmor {

int GameConfig::localHeadpicCount = Default<localHeadpicCount>(12);
bool GameConfig::isEditMode = Default<isEditMode>(false);
int GameConfig::DailyBounds = Default<DailyBounds>(500);
int GameConfig::FreeBoundsRewards = Default<FreeBoundsRewards>(500);
TimeSpan GameConfig::FreeBounsTime = Default<FreeBounsTime>(TimeSpan::FromHours(3));
int GameConfig::CallNumberCount = Default<CallNumberCount>(30);
int GameConfig::RounderTime = Default<RounderTime>(80);
TimeSpan GameConfig::BounsPoolTime = Default<BounsPoolTime>(TimeSpan::FromHours(24));
// Holds 16 bets in rising order. The count is part of the type, so adding a bet means changing the
// header as well.
std::array<int, 16> GameConfig::KenoBetNumbers = Default<KenoBetNumbers>(
    {1, 5, 25, 100, 500, 2500, 10000, 50000, 100000, 500000, 1000000, 2500000, 5000000, 10000000, 50000000, 100000000});
int GameConfig::KenoMaxBetLevel = Default<KenoMaxBetLevel>(10);
int GameConfig::KenoBounsFreeTimes = Default<KenoBounsFreeTimes>(12);
std::array<float, 5> GameConfig::CallNumberIntervals = Default<CallNumberIntervals>({7, 6, 5, 4, 3});
std::array<float, 5> GameConfig::BounsPoolShowRate = Default<BounsPoolShowRate>({1, 0.3f, 0.1f, 0.02f, 0});
bool GameConfig::IsExportExcel = Default<IsExportExcel>(true);

// Reads the channel on each call, so it follows the value that start-up sets. Channels other than
// Google, the default None included, give 2000.
int GameConfig::RateGameReward() {
    return AppConst::Channel == GameChannel::Google ? 3000 : 2000;
}

}  // namespace velmor
