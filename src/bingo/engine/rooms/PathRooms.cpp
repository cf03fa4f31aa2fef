// The rooms in which a figure walks over daubed cells: the pyramid room and the street room.

#include "bingo/engine/rooms/Rooms.h"

namespace velmor::rooms {
namespace {

// Wraps a filter on cells as one on shape nodes. An empty list means that no walk was found.
BingoNodes FindPath(const BingoNodePtr& from, const BingoNodePtr& to, const NodeFilter& isWalkable) {
    const BingoPanel& card = *from->Panel;
    return card.ShapeNodesToBingoNodes(card.ShapeManager->GetPath(
        from->ToShapeNode(), to->ToShapeNode(),
        [&](const BingoShapeNode& node) { return isWalkable(card.ShapeNodeToBingoNode(&node)); }));
}

/// The cells of a walk across an open card, with both of its ends.
BingoNodes PlanWalk(const BingoNodePtr& from, const BingoNodePtr& to) {
    BingoNodes walk = FindPath(from, to, [](const BingoNodePtr&) { return true; });
    walk.push_back(from);
    return walk;
}

// Takes the cell out of the list, so a second draw from the same list cannot hit it again.
BingoNodePtr DrawAs(BingoNodes& cells, int kind) {
    BingoNodePtr cell = RandomHelper::RandomGet(cells, true);
    QVPCD::SetSpecilType(cell, kind);
    return cell;
}

bool IsDaubed(const BingoNodePtr& cell) {
    return cell->ToShapeNode()->IsSelect;
}

/// A target blocks the street until the walker has been there.
bool IsOpenStreet(const BingoNodePtr& cell) {
    // Plain cells (-1) and the walker's own cell (1) open as soon as they are daubed. The goal (2)
    // and the bonuses (3 and 4) need the flag in slot A, which is set when the walker reaches
    // them.
    return (IsDaubed(cell) && KindOf(cell) < CellKind::Goal) || cell->GetA<bool>();
}

/// Takes the walker to a cell beside the target. None when no street leads there.
std::optional<WalkerMove> WalkUpTo(BingoPanel& card, const BingoNodePtr& target) {
    const auto walker = card.GetA<BingoNodePtr>();
    if (!walker) return std::nullopt;
    for (const BingoNodePtr& beside : Neighbours(target)) {
        // The first neighbour that can be reached wins, even if another would give a shorter walk.
        BingoNodes path = FindPath(walker, beside, IsOpenStreet);
        if (path.empty()) continue;
        // Must come after the test for an empty path: a walker already beside the target has a
        // path of just its own cell, which counts as a success and turns empty here.
        std::erase(path, walker);
        // The next target is sought from this new place.
        card.SetA(beside);
        return WalkerMove{target, std::move(path)};
    }
    return std::nullopt;
}

}  // namespace

void MayaCivilizationInitPanelData(BingoPanel& card, bool hasBingo) {
    BingoNodes candidates = OuterCells(card);
    const BingoNodePtr pyramid = DrawAs(candidates, CellKind::Pyramid);
    const BingoNodePtr figure = DrawAs(candidates, CellKind::Figure);
    if (hasBingo) {
        MarkMustCall(PlanWalk(pyramid, figure));
    } else {
        // A walk needs daubed cells all the way, so the cells around one of its ends are to be
        // avoided.
        MarkAvoidCall(Neighbours(CoinToss() ? pyramid : figure));
    }
}

void MayaCivilization_CheckBingo(ClassicBingoEngine&, NodeSelectResult& result) {
    BingoPanel& card = *result.Panel;
    if (KindOf(result.Node) == CellKind::Pyramid) card.SetA(result.Node);
    if (KindOf(result.Node) == CellKind::Figure) card.SetB(result.Node);
    // Once both ends are daubed, each further daub searches again, since any cell can close the
    // gap.
    if (!card.HasA() || !card.HasB()) return;

    const BingoNodes path = FindPath(card.GetB<BingoNodePtr>(), card.GetA<BingoNodePtr>(), IsDaubed);
    if (path.empty()) return;
    result.SetA(path);
    AddRoomBingo(result);
}

void WallStreetInitPanelData(BingoPanel& card, bool hasBingo) {
    BingoNodes keyCells = card.ShapeNodesToBingoNodes(card.ShapeManager->KeyNodes);
    const BingoNodePtr walker = DrawAs(keyCells, CellKind::Walker);
    const BingoNodePtr goal = DrawAs(keyCells, CellKind::Goal);
    // Cells that must get no bonus. A bonus would replace the kind of the walker or the goal, and
    // on the planned walk it would block the street until reached.
    const BingoNodes reserved = hasBingo ? PlanWalk(walker, goal) : BingoNodes{walker, goal};
    if (hasBingo) {
        MarkMustCall(reserved);
    } else {
        // The goal is reached from a cell beside it, so these are the cells to keep uncalled.
        MarkAvoidCall(Neighbours(goal));
    }

    BingoNodes candidates = OuterCells(card);
    for (const BingoNodePtr& cell : reserved) std::erase(candidates, cell);
    for (const BingoNodePtr& cell : Draw(candidates, Uniform(3, 5))) {
        QVPCD::SetSpecilType(cell, CoinToss() ? CellKind::FirstBonus : CellKind::SecondBonus);
    }
}

void WallStreet_CheckBingo(ClassicBingoEngine&, NodeSelectResult& result) {
    BingoPanel& card = *result.Panel;
    auto targets = card.GetB<BingoNodes>();
    if (KindOf(result.Node) == CellKind::Walker) card.SetA(result.Node);
    // Takes in the goal and both bonuses, kinds 2 to 4.
    if (KindOf(result.Node) >= CellKind::Goal) targets.push_back(result.Node);

    WalkerMoves moves;
    // Each target is tried once per daub, in the order in which they were daubed. One that cannot
    // be reached stays in the list for a later daub.
    for (const BingoNodePtr& target : targets) {
        std::optional<WalkerMove> move = WalkUpTo(card, target);
        if (!move) continue;
        moves.push_back(std::move(*move));
        if (KindOf(target) == CellKind::Goal) {
            AddRoomBingo(result);
            break;
        }
        // Opens the cell as street, so targets further on in this same loop can be reached across
        // it.
        target->SetA(true);
    }

    // Done after the loop, because erasing from `targets` inside it would invalidate its
    // iterators.
    for (const WalkerMove& move : moves) std::erase(targets, move.Target);
    card.SetB(targets);
    result.SetA(moves);
}

}  // namespace velmor::rooms
