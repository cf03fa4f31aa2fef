#pragma once

#include "bingo/engine/ClassicBingoEngine.h"

namespace velmor {

/// The engine for a round in that room, which becomes `LastEngine`. Null for an unknown `LevelType`.
std::shared_ptr<ClassicBingoEngine> CreateRoundEngine(const LevelConfigPtr& level);

/// The engine for the rules screen. That of a classic room cannot build cards.
std::shared_ptr<ClassicBingoEngine> CreateRuleEngine(const LevelConfigPtr& level);

}  // namespace velmor
