/*
 * Builds a card's cells and numbers, and serves the searches, swaps and bingo records of a round.
 * InitPanel makes the cells first, then their numbers, then the map from number to cell, as each
 * step reads what the one before it left. AllNodes is both the list that searches walk and a table
 * indexed by position, so a cell's coordinates and its slot must agree.
 */
#include "bingo/engine/BingoPanel.h"

#include <algorithm>

#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

bool Meets(const BingoNodePtr& node, const NodeFilters& conditions) {
    return std::ranges::all_of(conditions, [&](const NodeFilter& condition) { return !condition || condition(node); });
}

NodeFilters AndCanTakeItem(NodeFilters conditions) {
    // These two make the list non-empty, so FindAllNodes searches even when the caller gave no
    // conditions.
    conditions.push_back(&BingoNode::NoSelectAndUse);
    conditions.push_back(&BingoNode::NoCenter);
    return conditions;
}

}  // namespace

BingoPanel::BingoPanel(Ref<BingoEngine> engine, std::shared_ptr<BingoShape> shapeManager)
    : Engine(std::move(engine)),
      ShapeManager(std::move(shapeManager)),
      HoriCount(Require(ShapeManager).Hori),
      VertCount(ShapeManager->Vert) {}

void BingoPanel::InitPanel() {
    InitStart();
    CreateNodes();
    CreateNumber();
    InitNumberToNodeMap();
    InitFinish();
}

void BingoPanel::CreateNodes() {
    // Rows form the outer loop because GetNode finds a cell at column + HoriCount * row: column 2,
    // row 3 of a card 5 wide is entry 17.
    for (int row = 0; row < VertCount; ++row) {
        for (int column = 0; column < HoriCount; ++column) {
            AllNodes.push_back(NodeCreater ? NodeCreater(*this, column, row)
                                           : std::make_shared<BingoNode>(this, column, row));
        }
    }
}

void BingoPanel::CreateNumber() {
    CreateNumberPre();
    if (!NumberCreater) return;
    for (const auto& [column, row, number] : NumberCreater(*this)) Require(GetNode(column, row)).Number = number;
}

void BingoPanel::InitNumberToNodeMap() {
    NumberToNodeMap.clear();
    for (const BingoNodePtr& node : AllNodes) {
        // If two cells share a number, the later one in AllNodes takes the entry.
        if (node->Number != 0 && node->Number != BingoNode::NotNumbered) NumberToNodeMap[node->Number] = node;
    }
}

BingoNodePtr BingoPanel::GetNode(int hori, int vert) const {
    const bool inside = hori >= 0 && hori < HoriCount && vert >= 0 && vert < VertCount;
    return inside ? At(AllNodes, hori + HoriCount * vert) : nullptr;
}

BingoNodes BingoPanel::GetHoriNodes(int vertex) const {
    return FindAllNodes({[vertex](const BingoNodePtr& node) { return node->VertIndex == vertex; }});
}

BingoNodes BingoPanel::GetVertNodes(int hori) const {
    return FindAllNodes({[hori](const BingoNodePtr& node) { return node->HoriIndex == hori; }});
}

BingoNodePtr BingoPanel::ShapeNodeToBingoNode(const BingoShapeNode* shapeNode) const {
    return shapeNode ? GetNode(shapeNode->Hori, shapeNode->Vert) : nullptr;
}

BingoNodes BingoPanel::ShapeNodesToBingoNodes(const ShapeNodes& shapeNodes) const {
    BingoNodes nodes;
    // A shape node that has no cell stays in as null, so the result matches the input index for
    // index.
    for (const BingoShapeNode* shapeNode : shapeNodes) nodes.push_back(ShapeNodeToBingoNode(shapeNode));
    return nodes;
}

void BingoPanel::SwapNodePos(BingoNodePtr a, BingoNodePtr b) {
    const auto slotOf = [this](const BingoNode& node) -> BingoNodePtr& {
        return At(AllNodes, node.HoriIndex + HoriCount * node.VertIndex);
    };
    // The slots are found through the coordinates, so they must be swapped before those change.
    // The pointers are taken by value, as a reference into AllNodes would switch cells halfway.
    std::swap(slotOf(Require(a)), slotOf(Require(b)));
    std::swap(a->HoriIndex, b->HoriIndex);
    std::swap(a->VertIndex, b->VertIndex);
    // The coordinates are new by now, so each cell reaches its new position, and the swap carries
    // its mark along.
    std::swap(a->ToShapeNode()->IsSelect, b->ToShapeNode()->IsSelect);
}

BingoNodes BingoPanel::FindAllNodes(const NodeFilters& conditions) const {
    BingoNodes found;
    if (conditions.empty()) return found;
    for (const BingoNodePtr& node : AllNodes) {
        if (Meets(node, conditions)) found.push_back(node);
    }
    return found;
}

BingoNodePtr BingoPanel::RandomFindNode(const NodeFilters& conditions) const {
    const int count = SizeOf(AllNodes);
    const int start = RandomHelper::Random(0, count);
    for (int i = 0; i < count; ++i) {
        // With matches only at 3 and 4, cell 4 is found from a start at 4 alone; any other start
        // runs on or wraps round to 3.
        if (const BingoNodePtr& node = AllNodes[(start + i) % count]; Meets(node, conditions)) return node;
    }
    return nullptr;
}

BingoNodePtr BingoPanel::FindCanUseNoCenterNode(const NodeFilters& conditions) const {
    return RandomFindNode(AndCanTakeItem(conditions));
}

BingoNodes BingoPanel::FindCanUseNoCenterNodes(const NodeFilters& conditions) const {
    return FindAllNodes(AndCanTakeItem(conditions));
}

void BingoPanel::OprationNodes(const NodeFilter& action) const {
    if (!action) return;
    // The copy lets the action change AllNodes, as SwapNodePos does, without upsetting the loop.
    for (const BingoNodePtr& node : BingoNodes(AllNodes)) {
        if (!action(node)) return;
    }
}

BingoNodes BingoPanel::RandomCreateToolItem(const std::vector<ToolsItem>& items, const NodeFilters& conditions) {
    BingoNodes free = RandomHelper::Confuse(FindCanUseNoCenterNodes(conditions));
    BingoNodes changed;
    for (const ToolsItem& item : items) {
        // Each unit uses up one cell: with counts of 2 and 3 on 4 free cells, the second item gets
        // 2 and its last unit is dropped.
        for (int unit = 0; unit < item.Count && !free.empty(); ++unit) {
            free.back()->ChangeItemType(item.Type);
            changed.push_back(free.back());
            free.pop_back();
        }
    }
    return changed;
}

int BingoPanel::GetBingoCount(BingoType type) const {
    return static_cast<int>(std::ranges::count(BingoInfos, type, &PanelBingoInfo::BingoType));
}

void BingoPanel::AddBingoInfo(BingoType type, BingoNodes nodes) {
    BingoInfos.push_back(std::make_shared<PanelBingoInfo>(type, std::move(nodes)));
}

void BingoPanel::AddShapeBingoInfo(int shapeId, BingoNodes nodes) {
    BingoInfos.push_back(std::make_shared<PanelBingoInfo>(BingoType::ShapeBingo, std::move(nodes), shapeId));
}

BingoShapeItems BingoPanel::GetNewShapeNodes(const BingoNodePtr& node) const {
    BingoShapeItems shapes = ShapeManager->GetShapeItems(Require(node).ToShapeNode(), true);
    std::erase_if(shapes, [this](const BingoShapeItem* shape) {
        return std::ranges::any_of(BingoInfos, [&](const PanelBingoInfoPtr& won) {
            return won->BingoType == BingoType::ShapeBingo && won->ShapeId == shape->Id;
        });
    });
    return shapes;
}

BingoShapeItems BingoPanel::GetUseRoketSelectShape(int count) const {
    const auto score = [this](const BingoShapeItem* shape) {
        int sum = 0;
        for (const BingoShapeNode* node : shape->Nodes) {
            // A missing cell adds the number of open shapes through it. One missing cell with 2
            // shapes scores 2 and ranks before two cells with 1 and 3, which score 4.
            if (!node->IsSelect) sum += SizeOf(ShapeManager->GetShapeItems(node, false));
        }
        return sum;
    };
    BingoShapeItems open = ShapeManager->GetShapeItems(false);
    std::ranges::stable_sort(open, {}, score);
    // The clamp never lets the list grow, so no null shapes are added, and a negative count gives
    // an empty list.
    open.resize(std::clamp(count, 0, SizeOf(open)));
    return open;
}

}  // namespace velmor
