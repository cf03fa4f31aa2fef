#pragma once

#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// One VIP level.
struct GameVipConfig {
    int id = 0;
    int Level = 0;
    std::string Name;
    /// The total of points that must be exceeded.
    int NeedPoint = 0;
    float BuyChipsMore = 0;
    /// Extra coins in the daily bonus.
    int DailyBounsMore = 0;
};
DESCRIBE_RECORD(GameVipConfig, (), id, Level, Name, NeedPoint, BuyChipsMore, DailyBounsMore)

}  // namespace velmor
