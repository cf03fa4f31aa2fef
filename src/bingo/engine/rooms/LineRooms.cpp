// The rooms that are won with lines: the classic room and the jackpot room.

#include "bingo/engine/rooms/Rooms.h"

namespace velmor::rooms {
namespace {

constexpr int JackpotNumberCount = 3;
constexpr int JackpotInBets = 20;

}  // namespace

void ClassicBingo_HasBingo(BingoPanel& card) {
    BingoShapeItems shapes = card.ShapeManager->BingoShapes;
    RandomHelper::Confuse(shapes);
    // Marks whole shapes from the front of the shuffled list, at most four of them even when the
    // card's target is higher.
    for (int i = 0; i < std::min(card.TargetBingoCount, RoomGoal::ClassicBingos); ++i) {
        MarkMustCall(card.ShapeNodesToBingoNodes(At(shapes, i)->Nodes));
    }
}

void ClassicBingo_NoBingo(BingoPanel& card) {
    MarkAvoidCall(card.ShapeNodesToBingoNodes(card.ShapeManager->KeyNodes));
}

// The jackpot numbers are ones that will be called, as far as the card has any.
void BingoJackpot_InitFinish(BingoPanel& card) {
    BingoNodes cells = RandomHelper::Confuse(OuterCells(card));
    // Moves the must-call cells to the front and keeps the shuffled order within both groups. With
    // only two such cells, the third number comes from the rest.
    std::stable_partition(cells.begin(), cells.end(),
                          [](const BingoNodePtr& cell) { return cell->ToShapeNode()->IsMustCallNode; });
    std::vector<int> numbers;
    for (int i = 0; i < JackpotNumberCount; ++i) numbers.push_back(At(cells, i)->Number);
    card.SetA(numbers);
    card.SetB(JackpotInBets * BingoEngine::PerCardBet);
}

void BingoJackpot_CheckBingo(ClassicBingoEngine& engine, NodeSelectResult& result) {
    BingoPanel& card = *result.Panel;
    const auto numbers = card.GetA<std::vector<int>>();
    // Without numbers, zero daubs would already pass the test below.
    if (numbers.empty()) return;

    // Counted before the lines are looked at, so a number daubed early is not lost.
    const int daubed = Collect(result.Panel, std::ranges::count(numbers, result.Node->Number) > 0 ? 1 : 0);
    // This daub's lines are not on the card yet: three there and one in the result make the four
    // needed.
    const int bingos = SizeOf(card.BingoInfos) + SizeOf(result.BingoInfos);
    const bool wasPaid = card.GetC<bool>();
    if (wasPaid || daubed < SizeOf(numbers) || bingos < RoomGoal::ClassicBingos) return;

    engine.AddNRR(ItemType::Diamond, card.GetB<int>());
    // Later daubs still meet both conditions; this flag keeps the prize from being paid twice.
    card.SetC(true);
    if (engine.IsRuleEngine) card.UpdatePanelState(PanelSate::BingoRight);
}

}  // namespace velmor::rooms
