#pragma once

#include "bingo/engine/BingoTypes.h"
#include "platform/scene/Node.h"
#include "ui/grid/GridNode.h"

namespace velmor {

/// The view of one cell of a card: the cell it shows and the nodes that draw it. All but `NodeObj` may be absent.
class BingoGridNode : public GridNode {
public:
    BingoNodePtr NodeData;
    Ref<Node> NodeObj;
    Ref<Node> numberText;
    /// The daub mark.
    Ref<Node> selected;
    /// Set once an item has landed on the cell.
    Ref<Node> typeIcon;
    Ref<Node> missedIcon;
    Ref<Node> noNumber;
    Ref<Node> background;
    /// The mark of a free daub.
    Ref<Node> autoSelected;
    Ref<Node> bingoEffect;
};

using BingoGridNodePtr = std::shared_ptr<BingoGridNode>;
using BingoGridNodes = std::vector<BingoGridNodePtr>;

}  // namespace velmor
