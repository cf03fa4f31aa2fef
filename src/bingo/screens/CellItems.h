#pragma once

#include "bingo/screens/BingoGridNode.h"

namespace velmor {

/// How the icon of an item comes to lie on a cell, and how it leaves again.
class CellItems {
public:
    /// The items that a round or a demonstration starts with fall onto their cells, from `layer`.
    static void Drop(const BingoNodes& cells, const Ref<Node>& layer, Vec2 scale = {1, 1});
    /// Puts the cell's icon just beneath its number, dimmed.
    static void Settle(const BingoGridNode& cell);
    /// Lights the cell's icon up, and lets it rise and fade in `layer`.
    static void Collect(const BingoGridNode& cell, const Ref<Node>& layer);
};

}  // namespace velmor
