/*
 * Holds a cell's column and row, through which it reaches its counterpart in the card's shape
 * table, and supplies the filters that the card's searches run on it.
 */
#include "bingo/engine/BingoNode.h"

#include <cmath>

#include "bingo/engine/BingoPanel.h"

namespace velmor {

BingoNode::BingoNode(Ref<BingoPanel> panel, int horiIndex, int vertIndex)
    : Panel(std::move(panel)), HoriIndex(horiIndex), VertIndex(vertIndex) {}

// Changes only the cell's own coordinates; the card's table, which is indexed by them, is not
// touched.
void BingoNode::ChangePos(int horiIndex, int vertIndex) {
    HoriIndex = horiIndex;
    VertIndex = vertIndex;
}

bool BingoNode::PosIsEqueal(const BingoNodePtr& node) const {
    return node && node->HoriIndex == HoriIndex && node->VertIndex == VertIndex;
}

BingoShapeNode* BingoNode::ToShapeNode() const {
    return (*Panel->ShapeManager)(HoriIndex, VertIndex);
}

float BingoNode::Distance(const BingoNodePtr& other) const {
    return static_cast<float>(std::hypot(HoriIndex - Require(other).HoriIndex, VertIndex - other->VertIndex));
}

bool BingoNode::NoCenter(const BingoNodePtr& node) {
    if (!node || !node->Panel) return false;
    // A count of 5 has its centre at index 2, as 2 * 2 + 1 = 5; an even count never matches, so
    // such a card has no centre.
    return 2 * node->HoriIndex + 1 != node->Panel->HoriCount || 2 * node->VertIndex + 1 != node->Panel->VertCount;
}

bool BingoNode::NoSelect(const BingoNodePtr& node) {
    // Every state but SelectedRight passes here, whereas NoSelectAndUse demands UnSelected.
    return node && node->Panel && node->SelectState != NodeSelectState::SelectedRight;
}

bool BingoNode::NoSelectAndUse(const BingoNodePtr& node) {
    return node && node->Panel && node->SelectState == NodeSelectState::UnSelected &&
           node->NodeType.Type == ItemKind(ItemType::None);
}

}  // namespace velmor
