#pragma once

#include "bingo/screens/BingoGridNode.h"
#include "ui/grid/SuperGird.h"

namespace velmor {

/// The cells of one card view, laid out over a rectangle.
class BingoGrid : public SuperGird<BingoGridNode> {
public:
    BingoGrid(const Ref<Node>& rect, int horiCount, int vertCount);

    /// Fills `AllNodes`, when it is empty.
    void CreateNodesList();
    void SwapNodePos(Cell a, Cell b) override;
    /// Takes the cells column by column, and leaves their own idea of their place as it is.
    void ReBuildGrid(const std::vector<BingoGridNodes>& nodes);

    /// Row by row.
    BingoGridNodes AllNodes;
};

}  // namespace velmor
