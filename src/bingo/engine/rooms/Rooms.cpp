/*
 * Holds the small steps from which the rooms' plans and rules are built. A plan draws cells out of
 * a list, so that none is used twice, and sets must-call or avoid marks on their shape nodes. A
 * rule reads a cell's kind, adds to the card's counter and asks for the room bingo once the goal
 * is met.
 */
#include "bingo/engine/rooms/Rooms.h"

#include "bingo/engine/PanelNumberCreater.h"

namespace velmor::rooms {

int Uniform(int low, int high) {
    // `Random` leaves out its upper end: `Uniform(2, 3)` asks for 2 up to but not including 4.
    return RandomHelper::Random(low, high + 1);
}

bool CoinToss() {
    return RandomHelper::randomValue() < 0.5f;
}

int KindOf(const BingoNodePtr& cell) {
    return QVPCD::GetSpecilType(cell, CellKind::None);
}

BingoNodes OuterCells(const BingoPanel& card) {
    return card.FindAllNodes({&BingoNode::NoCenter});
}

BingoNodes Draw(BingoNodes& cells, int count) {
    // Ends early when the list runs out, so callers go by the size of the result and not by
    // `count`.
    BingoNodes drawn;
    while (SizeOf(drawn) < count && !cells.empty()) drawn.push_back(RandomHelper::RandomGet(cells, true));
    return drawn;
}

BingoNodes BlankCellsFor(const BingoPanel& card, int ball) {
    BingoNodes cells = card.GetVertNodes(PanelNumberCreater::ColumnOf(ball));
    std::erase_if(cells, [](const BingoNodePtr& cell) {
        return cell->Number != BingoNode::NotNumbered || !BingoNode::NoCenter(cell);
    });
    return cells;
}

BingoNodes Neighbours(const BingoNodePtr& cell) {
    const BingoPanel& card = *cell->Panel;
    return card.ShapeNodesToBingoNodes(card.ShapeManager->Get4DirectionNodes(cell->ToShapeNode(), 1));
}

void MarkMustCall(const BingoNodes& cells) {
    // Marks are only set, never cleared, so a cell marked both ways carries both flags.
    for (const BingoNodePtr& cell : cells) cell->ToShapeNode()->IsMustCallNode = true;
}

void MarkAvoidCall(const BingoNodes& cells) {
    for (const BingoNodePtr& cell : cells) cell->ToShapeNode()->IsAvoidCallNode = true;
}

int Collect(const BingoPanelPtr& card, int amount) {
    QVPCD::UpdateCollectData<int>(card, [amount](int collected) { return collected + amount; });
    return QVPCD::GetCollectData<int>(card);
}

void AddRoomBingo(NodeSelectResult& result) {
    // Power-ups and rockets still daub a finished card.
    if (result.Panel->GetBingoCount(BingoType::SpecilBingo) > 0) return;
    // Goes into the daub's result, while the test above looks at the card: a rule must call this
    // at most once per daub.
    result.BingoInfos.push_back(std::make_shared<PanelBingoInfo>(BingoType::SpecilBingo));
}

}  // namespace velmor::rooms
