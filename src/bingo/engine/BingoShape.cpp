/*
 * Builds the grid of a card and derives its winning shapes and key nodes from it. Construction
 * goes from nodes to shapes to the lookup from node to shapes, and then draws the key nodes; each
 * stage reads what the earlier ones stored. Nodes and shapes are held by value in two private
 * vectors, while the public lists point into them, so neither vector may grow once those pointers
 * are taken. Daubing changes just a flag on the node, and completion is worked out from these
 * flags at each query.
 */
#include "bingo/engine/BingoShape.h"

#include <algorithm>
#include <numeric>

#include "framework/CLoger.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

std::vector<int> ShuffledIndexes(int first, int count) {
    std::vector<int> indexes(std::max(count, 0));
    std::iota(indexes.begin(), indexes.end(), first);
    RandomHelper::Confuse(indexes);
    return indexes;
}

}  // namespace

// The delegated constructor has created the nodes by the time this body runs. The map must follow
// the shapes, since it is filled from `BingoShapes`.
BingoShape::BingoShape(int hori, int vert) : BingoShape(hori, vert, true) {
    CreateClassBingoShape();
    CreateNodeToShapeItemMap();
    CreateClassKeyAndNoKeyNumber();
}

// The unnamed flag merely selects this overload; its value is ignored.
BingoShape::BingoShape(int hori, int vert, bool) : Hori(hori), Vert(vert) {
    CreateNodes();
}

BingoShapeNode* BingoShape::operator()(int hori, int vert) const {
    const bool inside = hori >= 0 && hori < Hori && vert >= 0 && vert < Vert;
    // Nodes lie row by row: on a grid five wide, column 2 of row 3 is at 2 + 5 * 3 = 17.
    return inside ? AllNodes[hori + Hori * vert] : nullptr;
}

ShapeNodes BingoShape::GetCorners() const {
    return {(*this)(0, 0), (*this)(0, Vert - 1), (*this)(Hori - 1, 0), (*this)(Hori - 1, Vert - 1)};
}

void BingoShape::SetShapeState(int hori, int vert, bool state) {
    if (BingoShapeNode* node = (*this)(hori, vert)) node->IsSelect = state;
}

void BingoShape::ClearnState(bool state) {
    for (BingoShapeNode& node : Shape) node.IsSelect = state;
}

BingoShapeItems BingoShape::GetShapeItems(const BingoShapeNode* node, bool finish) const {
    if (!node) return GetShapeItems(finish);
    // The lookup goes by address, so a node of another card finds nothing even at the same place.
    const auto entry = NodeToShapeItems.find(node);
    return entry == NodeToShapeItems.end() ? BingoShapeItems{} : GetShapeItems(entry->second, finish);
}

BingoShapeItems BingoShape::GetShapeItems(const BingoShapeItems& needCheck, bool finish) {
    BingoShapeItems found;
    for (const BingoShapeItem* item : needCheck) {
        // With `finish` false this keeps each shape that has at least one undaubed node.
        if (std::ranges::all_of(item->Nodes, &BingoShapeNode::IsSelect) == finish) found.push_back(item);
    }
    return found;
}

void BingoShape::CreateNodes() {
    for (int vert = 0; vert < Vert; ++vert) {
        for (int hori = 0; hori < Hori; ++hori) Shape.emplace_back(hori, vert);
    }
    // Pointers are taken in a second pass because `Shape` may move its nodes while it grows.
    for (BingoShapeNode& node : Shape) AllNodes.push_back(&node);
}

ShapeNodes BingoShape::Line(int hori, int vert, int horiStep, int vertStep) const {
    ShapeNodes line;
    // The walk ends at the first place outside the grid, so at least one step must not be zero. On
    // a 5 by 5 grid, (0, 4) with steps 1 and -1 gives (0, 4), (1, 3), (2, 2), (3, 1), (4, 0).
    for (; BingoShapeNode* node = (*this)(hori, vert); hori += horiStep, vert += vertStep) line.push_back(node);
    return line;
}

void BingoShape::CreateClassBingoShape() {
    // The size before the insertion becomes the id, so an id is also the shape's index in
    // `_items`.
    const auto add = [this](ShapeNodes nodes) { _items.emplace_back(SizeOf(_items), std::move(nodes)); };
    add(GetCorners());
    // A 5 by 5 card gets 13 shapes: the corners, two diagonals, five rows and five columns.
    // Without an odd square there are 11 on a 5 by 6 grid shaped as 1 + 6 + 5 = 12, as no
    // diagonals are added.
    if (Hori == Vert && Hori % 2 == 1) {
        add(Line(0, 0, 1, 1));
        add(Line(0, Vert - 1, 1, -1));
    }
    for (int vert = 0; vert < Vert; ++vert) add(Line(0, vert, 1, 0));
    for (int hori = 0; hori < Hori; ++hori) add(Line(hori, 0, 0, 1));
    for (const BingoShapeItem& item : _items) BingoShapes.push_back(&item);
}

void BingoShape::CreateNodeToShapeItemMap() {
    for (const BingoShapeItem* item : BingoShapes) {
        for (const BingoShapeNode* node : item->Nodes) NodeToShapeItems[node].push_back(item);
    }
}

void BingoShape::CreateClassKeyAndNoKeyNumber() {
    // On a square grid, any three corners already put a key node in the corner shape, in both
    // diagonals and in all four outer lines. The inner rows and columns get theirs from
    // `GetKeyNodes`, which makes 3 + 3 = 6 key nodes on a 5 by 5 card.
    KeyNodes = GetCorners();
    RandomHelper::Confuse(KeyNodes);
    KeyNodes.pop_back();
    for (BingoShapeNode* node : Hori == Vert ? GetKeyNodes() : GetKeyNodesByNoShape()) {
        if (std::ranges::count(KeyNodes, node) == 0) KeyNodes.push_back(node);
    }

    // A redraw starts from empty lists, or nodes of the previous draw would remain.
    DontkeyNodes.clear();
    KeyToDontKeyMap.clear();
    for (BingoShapeNode* node : AllNodes) {
        node->IsClassKeyNode = std::ranges::count(KeyNodes, node) > 0;
        if (node->IsClassKeyNode) {
            KeyToDontKeyMap[node] = GetDontKeyNodes(node);
        } else {
            DontkeyNodes.push_back(node);
        }
    }
}

// One node in every inner row and column, but never the centre, which is daubed for free.
ShapeNodes BingoShape::GetKeyNodes() const {
    // Without this exit the loop below would draw (1, 1) again and again.
    if (Hori == 3) return {};  // its only inner node is the centre
    // An even grid has no centre; null never occurs among the keys, so the first draw is then
    // accepted.
    const BingoShapeNode* centre = Hori % 2 == 1 ? (*this)(Hori / 2, Vert / 2) : nullptr;
    ShapeNodes keys;
    do {
        const std::vector<int> columns = ShuffledIndexes(1, Hori - 2);
        const std::vector<int> rows = ShuffledIndexes(1, Vert - 2);
        keys.clear();
        // Pairing two shuffled lists uses each inner row and column once. Columns 2, 3, 1 with
        // rows 1, 3, 2 give (2, 1), (3, 3), (1, 2); rows 2, 1, 3 would hit the centre (2, 2) and
        // force another draw.
        for (int i = 0; i < SizeOf(columns); ++i) keys.push_back((*this)(columns[i], rows[i]));
    } while (std::ranges::count(keys, centre) > 0);
    return keys;
}

ShapeNodes BingoShape::GetKeyNodesByNoShape() const {
    const std::vector<int> columns = ShuffledIndexes(0, Hori);
    const std::vector<int> rows = ShuffledIndexes(0, Vert);
    ShapeNodes keys;
    for (int i = 0; i < std::min(Hori, Vert); ++i) keys.push_back((*this)(columns[i], rows[i]));
    return keys;
}

std::vector<ShapeNodes> BingoShape::GetDontKeyNodes(const BingoShapeNode* key) const {
    std::vector<ShapeNodes> lines{Line(0, key->Vert, 1, 0), Line(key->Hori, 0, 0, 1)};
    // The key lies on both lines and is taken out of each.
    for (ShapeNodes& line : lines) std::erase(line, key);
    return lines;
}

std::string BingoShape::PrintShape(const NumberGetter& numberGeter) const {
    std::string text;
    // The highest row is printed first, so row 0 ends up at the bottom.
    for (int vert = Vert - 1; vert >= 0; --vert) {
        text += fmt::format("line:{} [ ", vert);
        for (int hori = 0; hori < Hori; ++hori) text += fmt::format("{}, ", numberGeter(hori, vert));
        text += "]\n";
    }
    return text;
}

void BingoShape::PrintKeyNumber(const NumberGetter& numberGeter) const {
    std::string text = "keyNumber:[";
    for (const BingoShapeNode* key : KeyNodes) text += fmt::format("{},", numberGeter(key->Hori, key->Vert));
    CLoger::Log(text + "]");
}

}  // namespace velmor
