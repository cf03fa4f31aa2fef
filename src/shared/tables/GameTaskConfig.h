#pragma once

#include <string>

#include "shared/core/Describe.h"
#include "shared/tables/ItemType.h"
#include "shared/tables/QuestGroupType.h"
#include "shared/tables/QuestType.h"

namespace velmor {

/// One quest.
struct GameTaskConfig {
    /// The key of its saved progress.
    int id = 0;
    QuestGroupType groupBy{};
    QuestType taskType{};
    std::string title;
    /// In this and `finishTip`, "{0}" stands for `targetCount`.
    std::string descript;
    std::string finishTip;
    int targetCount = 0;
    int duration = 0;
    ItemType rewardType{};
    int rewardCount = 0;
};
DESCRIBE_RECORD(GameTaskConfig, (), id, groupBy, taskType, title, descript, finishTip, targetCount, duration,
                rewardType, rewardCount)

}  // namespace velmor
