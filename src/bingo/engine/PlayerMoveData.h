#pragma once

#include <optional>

#include "bingo/engine/BingoTypes.h"

namespace velmor {

/// A player's figure on its way over a card.
struct PlayerMoveData {
    BingoNodePtr Player;
    int Power = 3;
    std::optional<BingoNodes> MovePath;
    BingoNodePtr MoveStartNode;
    bool IsRightPath = false;
    bool CanRamdomMove = true;
    BingoNodes PowerNodes;
};

}  // namespace velmor
