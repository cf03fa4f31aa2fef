#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// What it takes to reach each player level from `LevelMin` to `LevelMax`, both included.
struct PlayerLevelConfig {
    int id = 0;
    int LevelMin = 0;
    int LevelMax = 0;
    int NeedXp = 0;
    /// Rounds since the last level-up.
    int NeedRounder = 0;
};
DESCRIBE_RECORD(PlayerLevelConfig, (), id, LevelMin, LevelMax, NeedXp, NeedRounder)

}  // namespace velmor
