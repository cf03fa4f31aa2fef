#pragma once

#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// The rule text of the room whose `SpecialName` is `GameType`.
struct GameRuleConfig {
    int Id = 0;
    std::string GameType;
    std::string Title;
    std::string Descript;
};
DESCRIBE_RECORD(GameRuleConfig, (), Id, GameType, Title, Descript)

}  // namespace velmor
