#pragma once

#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// One possible reward of a box.
struct ProToolItem {
    std::string Type;
    float Count = 0;
    float Probability = 0;
};
DESCRIBE_RECORD(ProToolItem, (), Type, Count, Probability)

}  // namespace velmor
