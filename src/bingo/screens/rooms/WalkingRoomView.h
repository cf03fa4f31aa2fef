#pragma once

#include "bingo/screens/rooms/ThemedRoomView.h"

namespace velmor {

/// Base of the rooms where somebody walks over the daubed cells, which merge into one outlined area.
class WalkingRoomView : public ThemedRoomView {
protected:
    void InitBingoGrideNode(const BingoGridNodePtr& node, const Ref<Node>& nodeObj) override;

    Ref<Node> BackgroundOf(const BingoNodePtr& cell) const { return Require(BingoNodeToGridNode(cell)).background; }
    /// Shows the cell's ground, less the edges that it shares with ground shown before.
    void ShowBackgroundEdge(const Ref<Node>& background);
    Ref<Tween> Walk(const Ref<Node>& walker, const BingoNodes& path, float secondsPerCell) const;

private:
    std::vector<Ref<Node>> aleryShowEdges;
};

}  // namespace velmor
