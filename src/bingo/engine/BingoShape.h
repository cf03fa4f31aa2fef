#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmor {

/// One place of a card's grid, with what the round, the plans and the searches note on it.
struct BingoShapeNode {
    BingoShapeNode(int hori, int vert) : Hori(hori), Vert(vert) {}
    bool PosEqual(const BingoShapeNode* other) const { return other && Hori == other->Hori && Vert == other->Vert; }

    int Hori;               // column
    int Vert;               // row
    bool IsSelect = false;  // daubed
    int Value = -1;         // free for the rooms

    bool IsClassKeyNode = false;
    bool IsAvoidCallNode = false;
    bool IsMaybeCallNode = false;
    bool IsMustCallNode = false;

    // Scratch of the searches.
    BingoShapeNode* LastStep = nullptr;
    int StepValue = 0;
    bool IsClose = false;
    bool IsOpen = false;
};

using ShapeNodes = std::vector<BingoShapeNode*>;

/// One winning shape.
struct BingoShapeItem {
    BingoShapeItem(int id, ShapeNodes nodes) : Id(id), Nodes(std::move(nodes)) {}

    int Id;
    ShapeNodes Nodes;
    bool IsFinish = false;  // never set: completion is judged from the nodes
};

using BingoShapeItems = std::vector<const BingoShapeItem*>;

/// The geometry of one card: its grid, its winning shapes, its key nodes and some searches over the grid.
/// Pointers to its nodes and shapes stay valid for as long as it lives, so whoever keeps one keeps the card.
class BingoShape {
public:
    using Condition = std::function<bool(const BingoShapeNode&)>;
    using NumberGetter = std::function<int(int column, int row)>;

    BingoShape(int hori, int vert);
    /// A plain grid, without shapes or key nodes.
    BingoShape(int hori, int vert, bool isGrid);
    BingoShape(const BingoShape&) = delete;

    /// Null outside the grid.
    BingoShapeNode* operator()(int hori, int vert) const;
    ShapeNodes GetCorners() const;
    void SetShapeState(int hori, int vert, bool state);
    void ClearnState(bool state);

    /// Draws the key nodes anew. Every winning shape holds one, so a card whose key cells are never called cannot win.
    void CreateClassKeyAndNoKeyNumber();

    /// The complete or the incomplete shapes through a node; without a node, of the whole grid.
    BingoShapeItems GetShapeItems(const BingoShapeNode* node, bool finish) const;
    BingoShapeItems GetShapeItems(bool finish) const { return GetShapeItems(BingoShapes, finish); }
    static BingoShapeItems GetShapeItems(const BingoShapeItems& needCheck, bool finish);

    // A ring, a square and a plus sign around a node, row by row.
    ShapeNodes GetCircleNodes(const BingoShapeNode* node, int radius, const Condition& condition = {}) const;
    ShapeNodes Get8DirectionNodes(const BingoShapeNode* node, int radius, const Condition& condition = {}) const;
    ShapeNodes Get4DirectionNodes(const BingoShapeNode* node, int radius, const Condition& condition = {}) const;

    /// A greedy walk that leaves out `start` and ends with `end`; over daubed nodes unless a condition is given.
    ShapeNodes GetPath(BingoShapeNode* start, BingoShapeNode* end, const Condition& condition = {});
    /// `start` and the nodes that connect to it.
    ShapeNodes GetAdjoinNodes(BingoShapeNode* start, const Condition& condition);
    /// At most `count` such nodes, grown at random.
    ShapeNodes GetAdjoinNodes(BingoShapeNode* start, int count, const Condition& condition);
    ShapeNodes GetAroundBlock(const ShapeNodes& nodes) const;

    std::string PrintShape(const NumberGetter& numberGeter) const;
    void PrintKeyNumber(const NumberGetter& numberGeter) const;

    ShapeNodes AllNodes;  // row by row
    BingoShapeItems BingoShapes;
    ShapeNodes KeyNodes;
    ShapeNodes DontkeyNodes;
    /// For each key node: the rest of its row, then the rest of its column.
    std::map<const BingoShapeNode*, std::vector<ShapeNodes>> KeyToDontKeyMap;
    std::map<const BingoShapeNode*, BingoShapeItems> NodeToShapeItems;
    const int Hori;
    const int Vert;

private:
    void CreateNodes();
    void CreateClassBingoShape();
    void CreateNodeToShapeItemMap();
    ShapeNodes GetKeyNodes() const;
    ShapeNodes GetKeyNodesByNoShape() const;
    std::vector<ShapeNodes> GetDontKeyNodes(const BingoShapeNode* key) const;
    /// The nodes from a place onwards in one direction, up to the edge.
    ShapeNodes Line(int hori, int vert, int horiStep, int vertStep) const;

    ShapeNodes Scan(const BingoShapeNode* centre, int radius, const Condition& condition,
                    bool (*takes)(int columnsAway, int rowsAway, int radius)) const;
    ShapeNodes Neighbours(const BingoShapeNode& node) const;
    ShapeNodes OpenNeighbours(const BingoShapeNode& node, const Condition& condition);
    ShapeNodes Flood(BingoShapeNode* start, int count, const Condition& condition, bool atRandom);

    std::vector<BingoShapeNode> Shape;
    std::vector<BingoShapeItem> _items;
};

}  // namespace velmor
