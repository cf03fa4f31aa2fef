// The room in which a daub takes a group of like gems and others fall into its place.

#include "bingo/engine/rooms/Rooms.h"

namespace velmor::rooms {
namespace {

constexpr int PointsPerGem = 10;

int DrawColour(const BingoPanel& card) {
    return RandomHelper::GetIndexByWeight(card.GetH<std::vector<float>>(), std::identity()) + 1;
}

/// Lets the gems of a column fall towards its last row, with new ones waiting above the card.
void Refill(const BingoPanel& card, int column, GemRefills& refills) {
    const BingoNodes cells = card.GetVertNodes(column);
    int source = SizeOf(cells) - 1;  // the row whose gem lands next; negative above the card
    for (int row = source; row >= 0; --row, --source) {
        while (source >= 0 && KindOf(cells[source]) == CellKind::None) --source;
        if (source == row) continue;
        const int colour = source >= 0 ? KindOf(cells[source]) : DrawColour(card);
        QVPCD::SetSpecilType(cells[row], colour);
        refills.push_back({cells[row], row - source, colour});
    }
}

}  // namespace

// A winning card has two common colours, which make large groups, and more of its cells are called.
void DiamonPointCreateNumber(BingoPanel& card, bool hasBingo) {
    card.SetH(RandomHelper::Confuse(hasBingo ? std::vector{0.4f, 0.3f, 0.1f, 0.1f, 0.1f} : std::vector(5, 0.2f)));
    BingoNodes rest = card.AllNodes;
    MarkMustCall(Draw(rest, hasBingo ? 20 : Uniform(8, 12)));
    if (!hasBingo) MarkAvoidCall(rest);
    for (const BingoNodePtr& cell : card.AllNodes) QVPCD::SetSpecilType(cell, DrawColour(card));
}

void DiamonPoint_CheckBingo(ClassicBingoEngine&, NodeSelectResult& result) {
    BingoPanel& card = *result.Panel;
    const int colour = KindOf(result.Node);
    const BingoNodes group = card.ShapeNodesToBingoNodes(card.ShapeManager->GetAdjoinNodes(
        result.Node->ToShapeNode(),
        [&](const BingoShapeNode& node) { return KindOf(card.ShapeNodeToBingoNode(&node)) == colour; }));
    const int points = card.GetA<int>() + PointsPerGem * SizeOf(group);
    card.SetA(points);

    for (const BingoNodePtr& gem : group) QVPCD::SetSpecilType(gem, CellKind::None);
    GemRefills refills;
    for (int column = 0; column < card.HoriCount; ++column) Refill(card, column, refills);

    result.SetA(group);
    result.SetB(refills);
    result.SetC(points);
    if (points >= RoomGoal::GemPoints) AddRoomBingo(result);
}

}  // namespace velmor::rooms
