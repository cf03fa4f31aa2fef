#pragma once

#include "app/defines/ToolsItem.h"
#include "bingo/engine/BingoTypes.h"
#include "shared/data/DataContanerBase.h"

namespace velmor {

struct BingoShapeNode;

/// One cell of a card: its number, its daub and the item that lies on it.
class BingoNode : public DataContanerBase {
public:
    static constexpr int NotNumbered = -1;

    BingoNode(Ref<BingoPanel> panel, int horiIndex, int vertIndex);

    void ChangePos(int horiIndex, int vertIndex);
    bool PosIsEqueal(const BingoNodePtr& node) const;
    BingoShapeNode* ToShapeNode() const;
    /// In cells, as the crow flies.
    float Distance(const BingoNodePtr& other) const;

    void ChangeItemType(const ToolsItem& item) { NodeType = item; }
    /// The item's count stays.
    void ChangeItemType(ItemKind type) { NodeType.Type = type; }

    // Filters for the card's searches; all are false for no cell, or a cell without a card.
    static bool NoCenter(const BingoNodePtr& node);
    static bool NoSelect(const BingoNodePtr& node);
    /// Undaubed and without an item.
    static bool NoSelectAndUse(const BingoNodePtr& node);

    int Id = 0;
    Ref<BingoPanel> Panel;
    int HoriIndex;  // column
    int VertIndex;  // row
    /// 0 is a cell that has no number.
    int Number = NotNumbered;
    NodeSelectState SelectState = NodeSelectState::UnSelected;
    ToolsItem NodeType;
};

}  // namespace velmor
