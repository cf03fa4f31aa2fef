#pragma once

#include <string>

#include "shared/core/Describe.h"

namespace velmor {

/// One room of the level map.
struct GameLevelConfig {
    int Level = 0;
    /// The game screen's template.
    std::string GMPP;
    /// The card's template.
    std::string PanelPath;
    /// Picks the round engine: "ClassicBingo", "ClassicSpecial" or "SpecialBingo".
    std::string LevelType;
    /// The theme, which names the room's hooks, its windows' folder and its rule text.
    std::string SpecialName;
    std::string Name;
    /// A window has a themed copy when this text contains its name.
    std::string SpecialUI;
    /// Pieces of each of the puzzle's stages.
    int Puzzle1Count = 0;
    int Puzzle2Count = 0;
    int Puzzle3Count = 0;
    /// Gems for the first stage.
    int Puzzle1Reward = 0;
    /// The player level that opens the room.
    int UnlockLevel = 0;
    /// Experience for each collected XP power-up.
    int XpToolValue = 0;
    int MarkNumberXp = 0;
};
DESCRIBE_RECORD(GameLevelConfig, (), Level, GMPP, PanelPath, LevelType, SpecialName, Name, SpecialUI, Puzzle1Count,
                Puzzle2Count, Puzzle3Count, Puzzle1Reward, UnlockLevel, XpToolValue, MarkNumberXp)

}  // namespace velmor
