// The rooms in which one daub sets off others: the slots room and the two leaf rooms.

#include "bingo/engine/rooms/Rooms.h"

namespace velmor::rooms {
namespace {

constexpr int ReelsPerSlot = 3;
constexpr int LeavesPerCell = 2;
constexpr int LeafWalkAttempts = 3;
/// The place in the ball list before which a planned card is not to be cleared.
constexpr int EarliestLeafWin = 16;

// The select type passed here marks the daub as set off by another one; `IsChained` recognises it
// by that when the room's check runs for it.
NodeSelectResultPtr ChainDaub(ClassicBingoEngine& engine, const BingoNodePtr& cell) {
    return engine.DoSelectNode(cell->Panel, cell, QVPCD::Nst_CommonSpecil);
}

bool IsChained(const NodeSelectResult& result) {
    return result.SelectType == QVPCD::Nst_CommonSpecil;
}

// Integer division finds the middle of an odd-sized card: 5 columns and 5 rows give (2, 2).
BingoNodePtr Centre(const BingoPanel& card) {
    return card.GetNode(card.HoriCount / 2, card.VertCount / 2);
}

BingoNodes Cross(const BingoNodePtr& middle) {
    BingoNodes cross = Neighbours(middle);
    cross.push_back(middle);
    return cross;
}

// While a card is planned, its leaves are counted in the shape nodes.
bool HasPlannedLeaves(const BingoNodePtr& cell) {
    return cell->ToShapeNode()->Value > 0;
}

// Mirrors what a called daub does in `MapleLeaf_CheckBingo`: the cell loses all its leaves and
// each neighbour that still has some loses one. A neighbour brought to 0 takes nothing from its
// own neighbours, just as a chained daub does not. The two have to stay in step, or planned wins
// would no longer clear the card.
void RehearseDaub(const BingoNodePtr& cell) {
    cell->ToShapeNode()->Value = 0;
    for (const BingoNodePtr& neighbour : Neighbours(cell)) {
        if (HasPlannedLeaves(neighbour)) --neighbour->ToShapeNode()->Value;
    }
}

/// Numbers cells with every first or second ball. True when that clears the card late enough in the round.
bool WalkLeaves(BingoPanel& card, const std::vector<int>& balls) {
    for (const BingoNodePtr& cell : card.AllNodes) {
        cell->Number = BingoNode::NotNumbered;
        cell->ToShapeNode()->Value = LeavesPerCell;
    }
    RehearseDaub(Centre(card));

    for (int position = Uniform(0, 1); position < SizeOf(balls);) {
        BingoNodes candidates = BlankCellsFor(card, balls[position]);
        // A cell already cleared by its neighbours needs no ball, so it stays without a number.
        std::erase_if(candidates, std::not_fn(HasPlannedLeaves));
        if (candidates.empty()) {
            ++position;
            continue;
        }
        const BingoNodePtr cell = RandomHelper::RandomGet(candidates);
        cell->Number = balls[position];
        RehearseDaub(cell);
        // Positions count from 0, so the earliest accepted win is on the 17th ball. If the card is
        // cleared at position 12, no candidate has leaves any more, the walk runs to the end of
        // the balls and the attempt fails.
        if (position >= EarliestLeafWin && std::ranges::none_of(card.AllNodes, HasPlannedLeaves)) return true;
        position += Uniform(1, 2);
    }
    return false;
}

void CoverWithLeaves(BingoPanel& card) {
    for (const BingoNodePtr& cell : card.AllNodes) cell->SetA(LeavesPerCell);
}

int LeavesOn(const BingoNodePtr& cell) {
    return cell->GetA<int>();
}

}  // namespace

void BingoSlotsInitPanelData(BingoPanel& card, bool hasBingo) {
    BingoNodes rest = OuterCells(card);
    const BingoNodes slots = Draw(rest, Uniform(4, 6));
    for (const BingoNodePtr& slot : slots) {
        QVPCD::SetSpecilType(slot, CellKind::Slot);
        slot->SetA(Draw(rest, ReelsPerSlot));
    }
    if (!hasBingo) return;
    // The reels need no mark of their own, since daubing a slot daubs its reels too.
    MarkMustCall(slots);
    MarkMustCall(rest);
}

void BingoSlots_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result) {
    if (KindOf(result.Node) != CellKind::None) {
        std::vector<int> numbers;
        NodeSelectResults daubs;
        for (const BingoNodePtr& reel : result.Node->GetA<BingoNodes>()) {
            numbers.push_back(reel->Number);
            // A reel that is already daubed gets a null result, which keeps both lists in step.
            // With reels 12, 40 and 7, and 40 already daubed, the numbers are 12, 40, 7 and the
            // daubs are result, null, result.
            daubs.push_back(reel->SelectState == NodeSelectState::UnSelected ? ChainDaub(engine, reel) : nullptr);
        }
        result.SetA(numbers);
        result.Set(QVPCD::SelectResultChilds, daubs);
    }
    // Chained daubs are left out, so the check falls to the daub that set them off, once its reels
    // are done.
    if (!IsChained(result) && std::ranges::none_of(result.Panel->AllNodes, &BingoNode::NoSelect)) AddRoomBingo(result);
}

void MapleLeaf_HasBingo(BingoPanel& card) {
    const std::vector<int> balls = card.Engine->GetWillCallNumbers();
    // When no attempt succeeds, the numbers of the last walk stay on the card and are still marked
    // to be called.
    for (int attempt = 0; attempt < LeafWalkAttempts; ++attempt) {
        if (WalkLeaves(card, balls)) break;
    }
    MarkMustCall(card.FindAllNodes({[](const BingoNodePtr& cell) { return cell->Number > 0; }}));
    CoverWithLeaves(card);
}

// Shields one cell, away from the free centre, so that no call takes its leaves.
void MapleLeaf_NoBingo(BingoPanel& card) {
    BingoNodes candidates = card.AllNodes;
    for (const BingoNodePtr& cell : Cross(Centre(card))) std::erase(candidates, cell);
    // The neighbours are avoided along with the cell itself, because a called daub on one of them
    // would take a leaf from it.
    MarkAvoidCall(Cross(RandomHelper::RandomGet(candidates)));
    CoverWithLeaves(card);
}

void MapleLeaf_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result) {
    // Stops the chain after one step: a cell cleared by a neighbour takes no leaves from the cells
    // around it.
    if (IsChained(result)) return;
    BingoNodes touched;
    NodeSelectResults cleared;
    for (const BingoNodePtr& neighbour : Neighbours(result.Node)) {
        if (LeavesOn(neighbour) <= 0) continue;
        neighbour->SetA(LeavesOn(neighbour) - 1);
        touched.push_back(neighbour);
        if (LeavesOn(neighbour) == 0) cleared.push_back(ChainDaub(engine, neighbour));
    }
    result.SetA(touched);
    result.SetB(cleared);
    // Counts the daubed cell's own leaves plus one from each touched neighbour: 2 of its own and 3
    // neighbours give 5. It must come before the cell is set to 0 below.
    result.SetC(Collect(result.Panel, LeavesOn(result.Node) + SizeOf(touched)));
    result.Node->SetA(0);
    // `LeavesOn` serves as the test, with any count but 0 being true, so the card wins when no
    // leaf is left on it.
    if (std::ranges::none_of(result.Panel->AllNodes, LeavesOn)) AddRoomBingo(result);
}

}  // namespace velmor::rooms
