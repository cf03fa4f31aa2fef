#pragma once

#include <string>
#include <vector>

#include "shared/core/Describe.h"

namespace velmor {

/// One text in every language.
struct MultiLanguageMap {
    int id = 0;
    std::string key;
    std::vector<std::string> mulitLangs;
};
DESCRIBE_RECORD(MultiLanguageMap, (), id, key, mulitLangs)

}  // namespace velmor
