#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// How often a quest starts afresh.
enum class QuestGroupType { Daily, Weekly };
DESCRIBE_ENUM(QuestGroupType, "Bingo.Classic.QuestGroupType", Daily, Weekly)

}  // namespace velmor
