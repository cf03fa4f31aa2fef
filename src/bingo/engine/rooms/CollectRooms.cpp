// The rooms that count special cells: magic objects, swords and treasures.

#include <array>

#include "bingo/engine/rooms/Rooms.h"

namespace velmor::rooms {
namespace {

// Kinds start at 1, so kind k stands at index k - 1: a treasure of kind 4 is worth 5 and gains its
// points in steps of 50.
constexpr std::array TreasureValues{1, 3, 4, 5, 10};  // by kind
constexpr int PointsPerValue = 10;
/// The dragon strikes when calls miss the card, so few gaps between its balls may be long ones.
constexpr int MostLongGaps = 2;

// Picks up to `count` of the shape manager's key cells at random and gives each a kind. With
// `typeIsSame` false the kinds run 1, 2, 3 and so on, and `specilType` is ignored.
BingoNodes CreateCollectTargetNodes(BingoPanel& card, int count, bool typeIsSame, int specilType) {
    BingoNodes candidates = card.ShapeNodesToBingoNodes(card.ShapeManager->DontkeyNodes);
    // `NoCenter` holds for every cell but the centre, so erasing where it does not hold drops the
    // centre.
    std::erase_if(candidates, std::not_fn(&BingoNode::NoCenter));
    const BingoNodes targets = Draw(candidates, count);
    for (int i = 0; i < SizeOf(targets); ++i) QVPCD::SetSpecilType(targets[i], typeIsSame ? specilType : i + 1);
    return targets;
}

void CreateCollectHasBingo(BingoPanel& card, int collectCount, bool typeIsSame, int specilType) {
    MarkMustCall(CreateCollectTargetNodes(card, collectCount, typeIsSame, specilType));
}

void CreateCollectNoBingo(BingoPanel& card, int collectCount, bool typeIsSame, int specilType) {
    BingoNodes targets = CreateCollectTargetNodes(card, collectCount, typeIsSame, specilType);
    // The plan sets out as many targets as the goal asks for, so one that stays uncalled is enough
    // to miss it. The other targets get no mark and may still be called.
    MarkAvoidCall(Draw(targets, Uniform(1, 2)));
}

/// Gives every second or third ball to a cell, up to `count` cells, and returns them in calling order.
BingoNodes NumberCellsForDuel(BingoPanel& card, int count) {
    const std::vector<int> balls = card.Engine->GetWillCallNumbers();
    BingoNodes numbered;
    int longGaps = 0;
    // Ends when enough cells are numbered or the balls run out, so the result can be shorter than
    // `count`.
    for (int position = Uniform(0, 1); position < SizeOf(balls) && SizeOf(numbered) < count;) {
        // No blank cell is left in this ball's column: the very next ball is tried, without a gap.
        const BingoNodePtr cell = RandomHelper::RandomGet(BlankCellsFor(card, balls[position]));
        if (!cell) {
            ++position;
            continue;
        }
        // The number also takes the cell out of `BlankCellsFor`, so no later ball can be given to
        // it.
        cell->Number = balls[position];
        numbered.push_back(cell);
        // A gap of 2 leaves one ball between two hits, a gap of 3 leaves two. With a start at 0,
        // no misses and both long gaps first, eight hits fall on positions 0, 3, 6, 8, 10, 12, 14
        // and 16.
        const int gap = longGaps < MostLongGaps ? Uniform(2, 3) : 2;
        if (gap == 3) ++longGaps;
        position += gap;
    }
    return numbered;
}

int ValueOf(const BingoNodePtr& treasure) {
    return At(TreasureValues, KindOf(treasure) - 1);
}

/// Spreads `worth` over the treasures, each getting a multiple of its value.
void FillTreasures(BingoNodes treasures, int worth) {
    // `worth` counts in units of ten points and is captured by reference, so each call lowers what
    // is left to spread.
    const auto fill = [&worth](const BingoNodePtr& treasure, int times) {
        treasure->SetA(treasure->GetA<int>() + times * ValueOf(treasure) * PointsPerValue);
        worth -= times * ValueOf(treasure);
    };
    int total = 0;
    for (const BingoNodePtr& treasure : treasures) total += ValueOf(treasure);
    // The list must not be empty, as the sum of its values is the divisor. Five treasures of kinds
    // 1 to 5 sum to 23: a worth of 1000 gives 43 times each, uses 989 and leaves 11 for the loop
    // below.
    const int times = worth / total;
    for (const BingoNodePtr& treasure : treasures) fill(treasure, times);

    for (;;) {
        // `worth` only falls, so a treasure that is too dear now stays so and can go for good.
        // Each pass takes at least 1 off, which ends the loop; with a treasure of value 1 in the
        // list nothing is left over. The list is a copy, so the caller keeps its treasures.
        std::erase_if(treasures, [&](const BingoNodePtr& treasure) { return ValueOf(treasure) > worth; });
        if (treasures.empty()) return;
        fill(RandomHelper::RandomGet(treasures), 1);
    }
}

bool IsSpecial(const BingoNodePtr& cell) {
    return KindOf(cell) != CellKind::None;
}

}  // namespace

void MagicWorld_HasBingo(BingoPanel& card) {
    CreateCollectHasBingo(card, RoomGoal::MagicObjects, false, 1);
}

void MagicWorld_NoBingo(BingoPanel& card) {
    CreateCollectNoBingo(card, RoomGoal::MagicObjects, false, 1);
}

void MagicWorld_CheckBingo(ClassicBingoEngine&, NodeSelectResult& result) {
    // A plain cell adds 0, which still reads the counter.
    if (Collect(result.Panel, IsSpecial(result.Node) ? 1 : 0) >= RoomGoal::MagicObjects) AddRoomBingo(result);
}

void KillDragonInitPanelData(BingoPanel& card, bool hasBingo) {
    const int hits = Uniform(8, 13);
    // A losing card gets one or two swords, so even daubing all of them stays below the goal.
    const int swords = hasBingo ? RoomGoal::Swords : Uniform(1, RoomGoal::Swords - 1);
    const std::vector<int> hitsPerSword = RandomHelper::Confuse(RandomHelper::Alloc(hits, swords).value());

    // When the balls run out first, the last sword is missing.
    const BingoNodes numbered = NumberCellsForDuel(card, hits);
    // Starting at -1 turns running sums into indexes: parts 3, 4 and 2 put the swords on indexes
    // 2, 6 and 8, the last being the ninth hit.
    int sword = -1;
    for (const int part : hitsPerSword) {
        sword += part;
        if (sword < SizeOf(numbered)) QVPCD::SetSpecilType(numbered[sword], CellKind::Sword);
    }
    MarkMustCall(numbered);
    // Only cells numbered from the coming balls are meant as hits; those still without a number
    // are to be avoided.
    MarkAvoidCall(card.FindAllNodes({[](const BingoNodePtr& cell) { return cell->Number < 1; }}));
}

void KillDragon_CheckBingo(ClassicBingoEngine&, NodeSelectResult& result) {
    const bool isSword = IsSpecial(result.Node);
    const int swords = Collect(result.Panel, isSword ? 1 : 0);
    if (isSword) result.SetA(swords);
    if (swords >= RoomGoal::Swords) AddRoomBingo(result);
}

void KingSolomonInitPanelData(BingoPanel& card, bool hasBingo) {
    // 1000 units are the 10,000 points of the goal. A losing card holds 800 to 949 units, at most
    // 9,490 points, and so falls short even with every treasure daubed. That is why it needs no
    // avoid marks.
    const int worth = hasBingo ? RoomGoal::TreasurePoints / PointsPerValue : Uniform(800, 949);
    BingoNodes candidates = OuterCells(card);
    const BingoNodes treasures = Draw(candidates, Uniform(5, 10));
    // Kinds go round in turn: seven treasures get 1, 2, 3, 4, 5, 1, 2. The first is always of
    // value 1, which lets `FillTreasures` spread the worth to the last unit.
    for (int i = 0; i < SizeOf(treasures); ++i) QVPCD::SetSpecilType(treasures[i], i % SizeOf(TreasureValues) + 1);
    FillTreasures(treasures, worth);
    if (hasBingo) MarkMustCall(treasures);
}

void KingSolomon_CheckBingo(ClassicBingoEngine&, NodeSelectResult& result) {
    const int points = IsSpecial(result.Node) ? result.Node->GetA<int>() : 0;
    if (Collect(result.Panel, points) >= RoomGoal::TreasurePoints) AddRoomBingo(result);
}

}  // namespace velmor::rooms
