/*
 * Searches the grid of a card for nodes around a place, for a path and for connected regions. The
 * fixed patterns go through `Scan`, which just reads the nodes. `GetPath` and `Flood` instead keep
 * their progress in `IsOpen` and `IsClose` on the nodes themselves and reset them at the start.
 * Two such searches on one card must therefore not overlap, and a condition must not start one.
 */
#include <algorithm>
#include <cstdlib>

#include "bingo/engine/BingoShape.h"
#include "shared/core/Errors.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

// The root is left out because the distances are just compared, and squares keep the same order.
int SquaredDistance(const BingoShapeNode& a, const BingoShapeNode& b) {
    return (a.Hori - b.Hori) * (a.Hori - b.Hori) + (a.Vert - b.Vert) * (a.Vert - b.Vert);
}

void Close(BingoShapeNode& node) {
    node.IsOpen = false;
    node.IsClose = true;
}

}  // namespace

ShapeNodes BingoShape::Scan(const BingoShapeNode* centre, int radius, const Condition& condition,
                            bool (*takes)(int, int, int)) const {
    ShapeNodes found;
    // A missing centre or a radius below 1 finds nothing.
    if (!centre || radius <= 0) return found;
    for (BingoShapeNode* node : AllNodes) {
        const int columnsAway = std::abs(node->Hori - centre->Hori);
        const int rowsAway = std::abs(node->Vert - centre->Vert);
        if (columnsAway > radius || rowsAway > radius || !takes(columnsAway, rowsAway, radius)) continue;
        if (!condition || condition(*node)) found.push_back(node);
    }
    return found;
}

ShapeNodes BingoShape::GetCircleNodes(const BingoShapeNode* node, int radius, const Condition& condition) const {
    // The larger of the two distances must equal the radius. Radius 2 around the centre of a 5 by
    // 5 grid gives the 16 nodes of its border.
    return Scan(node, radius, condition,
                [](int columns, int rows, int edge) { return std::max(columns, rows) == edge; });
}

ShapeNodes BingoShape::Get8DirectionNodes(const BingoShapeNode* node, int radius, const Condition& condition) const {
    // A sum of 0 is the centre itself, which is left out.
    return Scan(node, radius, condition, [](int columns, int rows, int) { return columns + rows > 0; });
}

ShapeNodes BingoShape::Get4DirectionNodes(const BingoShapeNode* node, int radius, const Condition& condition) const {
    // Exactly one distance may be zero, which rules out the centre and everything off its row and
    // column.
    return Scan(node, radius, condition, [](int columns, int rows, int) { return (columns == 0) != (rows == 0); });
}

// The order decides between equally good paths.
ShapeNodes BingoShape::Neighbours(const BingoShapeNode& node) const {
    ShapeNodes neighbours{(*this)(node.Hori, node.Vert + 1), (*this)(node.Hori, node.Vert - 1),
                          (*this)(node.Hori - 1, node.Vert), (*this)(node.Hori + 1, node.Vert)};
    std::erase(neighbours, nullptr);
    return neighbours;
}

// Marks and returns the neighbours that the search has not met yet.
ShapeNodes BingoShape::OpenNeighbours(const BingoShapeNode& node, const Condition& condition) {
    ShapeNodes fresh = Neighbours(node);
    // The condition is asked last, so nodes the search has already met do not reach it.
    std::erase_if(fresh,
                  [&](const BingoShapeNode* next) { return next->IsClose || next->IsOpen || !condition(*next); });
    // Marking them at once keeps a second neighbour from putting the same node in the queue again.
    for (BingoShapeNode* next : fresh) next->IsOpen = true;
    return fresh;
}

ShapeNodes BingoShape::GetPath(BingoShapeNode* start, BingoShapeNode* end, const Condition& condition) {
    if (!condition) return GetPath(start, end, &BingoShapeNode::IsSelect);
    // An end that fails the condition could never be entered. The start is not tested, so a walk
    // may begin on a node that fails it.
    if (!start || !end || !condition(*end)) return {};
    if (start->PosEqual(end)) return {end};

    for (BingoShapeNode& node : Shape) {
        node.LastStep = nullptr;
        node.IsClose = node.IsOpen = false;
        // The value is the distance to the end alone and ignores the steps walked, so the path
        // found need not be the shortest.
        node.StepValue = SquaredDistance(node, *end);
    }
    start->IsOpen = true;
    // The search stops as soon as the end has a predecessor. If the open nodes run out first, it
    // has none and the path comes back empty.
    for (ShapeNodes open{start}; !open.empty() && !end->LastStep;) {
        // From (0, 0) to (2, 0), the neighbour (1, 0) has value 1 and (0, 1) has value 5, so (1,
        // 0) is expanded first.
        BingoShapeNode* nearest = *std::ranges::min_element(open, {}, &BingoShapeNode::StepValue);
        for (BingoShapeNode* next : OpenNeighbours(*nearest, condition)) {
            next->LastStep = nearest;
            open.push_back(next);
        }
        Close(*nearest);
        std::erase(open, nearest);
    }

    ShapeNodes path;
    // The start has no predecessor, which ends the walk back and keeps it out of the path.
    for (BingoShapeNode* node = end; node->LastStep; node = node->LastStep) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

// The start joins the region without being tested, provided `count` is above 0.
ShapeNodes BingoShape::Flood(BingoShapeNode* start, int count, const Condition& condition, bool atRandom) {
    ShapeNodes region;
    if (!start || !condition) return region;
    for (BingoShapeNode& node : Shape) node.IsClose = node.IsOpen = false;

    for (ShapeNodes frontier{start}; !frontier.empty() && SizeOf(region) < count;) {
        // Taking the last entry is enough when the whole region is wanted, since the order then
        // does not change which nodes belong to it. A random entry matters when `count` cuts the
        // growth short.
        const int index = atRandom ? RandomHelper::Random(0, SizeOf(frontier)) : SizeOf(frontier) - 1;
        BingoShapeNode* node = frontier[index];
        frontier.erase(frontier.begin() + index);
        for (BingoShapeNode* next : OpenNeighbours(*node, condition)) frontier.push_back(next);
        Close(*node);
        region.push_back(node);
    }
    return region;
}

ShapeNodes BingoShape::GetAdjoinNodes(BingoShapeNode* start, const Condition& condition) {
    // No node enters the frontier twice, so a limit of all nodes never cuts the region short.
    return Flood(start, SizeOf(AllNodes), condition, false);
}

ShapeNodes BingoShape::GetAdjoinNodes(BingoShapeNode* start, int count, const Condition& condition) {
    return Flood(start, count, condition, true);
}

ShapeNodes BingoShape::GetAroundBlock(const ShapeNodes& nodes) const {
    ShapeNodes around;
    for (const BingoShapeNode* node : nodes) {
        for (BingoShapeNode* neighbour : Neighbours(Require(node))) {
            // A neighbour shared by several of the given nodes is listed once.
            if (std::ranges::count(around, neighbour) == 0) around.push_back(neighbour);
        }
    }
    return around;
}

}  // namespace velmor
