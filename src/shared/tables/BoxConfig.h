#pragma once

#include <vector>

#include "shared/core/Describe.h"
#include "shared/tables/ProToolItem.h"

namespace velmor {

/// The rewards of the box of one level.
struct BoxConfig {
    int Level = 0;
    std::vector<ProToolItem> Rewards;
};
DESCRIBE_RECORD(BoxConfig, (), Level, Rewards)

}  // namespace velmor
