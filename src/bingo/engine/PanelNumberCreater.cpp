/*
 * Turns the marks on a card's shape nodes into numbers. It first settles how many cells should be
 * called and marks extra ones at random to reach that count. The numbers still free are then split
 * by column into called and uncalled pools, from which the blank cells are served in random order.
 * Cells that already have a number keep it, and it is left out of the pools so that it is not
 * dealt again.
 */
#include "bingo/engine/PanelNumberCreater.h"

#include <array>
#include <cmath>

#include "bingo/engine/BingoPanel.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

/// The numbers of one column that are still to be dealt.
struct ColumnPools {
    std::vector<int> called;
    std::vector<int> uncalled;
};
using Pools = std::array<ColumnPools, PanelNumberCreater::ColumnCount>;

bool IsNumbered(const BingoNodePtr& cell) {
    return cell->Number != BingoNode::NotNumbered;
}

bool MayBeCalled(const BingoShapeNode& node) {
    return !node.IsAvoidCallNode && !node.IsClassKeyNode;
}

// Marks at most `count` further cells, or all candidates when there are fewer. The marks stay on
// the card's shape nodes.
void MarkMaybeCallNodes(const BingoShape& shape, int count) {
    ShapeNodes candidates = shape.AllNodes;
    std::erase_if(candidates, [](const BingoShapeNode* node) { return node->IsMustCallNode || !MayBeCalled(*node); });
    RandomHelper::Confuse(candidates);
    for (int i = 0; i < std::min(count, SizeOf(candidates)); ++i) candidates[i]->IsMaybeCallNode = true;
}

Pools ShuffledPools(const std::vector<int>& balls, const std::vector<CellNumber>& taken) {
    Pools pools;
    for (int number = 1; number <= PanelNumberCreater::HighestNumber; ++number) {
        if (std::ranges::count(taken, number, &CellNumber::Number) > 0) continue;
        // Numbers 1 to 15 fall into column 0, 16 to 30 into column 1, and 75 into column 4.
        ColumnPools& column = pools[PanelNumberCreater::ColumnOf(number)];
        (std::ranges::count(balls, number) > 0 ? column.called : column.uncalled).push_back(number);
    }
    for (ColumnPools& column : pools) {
        RandomHelper::Confuse(column.called);
        RandomHelper::Confuse(column.uncalled);
    }
    return pools;
}

// Gives 0 when the pool is empty, which happens only once both pools of a column have run dry.
int TakeLast(std::vector<int>& pool) {
    if (pool.empty()) return 0;
    const int number = pool.back();
    pool.pop_back();
    return number;
}

}  // namespace

std::pair<int, int> PanelNumberCreater::GetWillCallCountRange(const BingoPanel& panel, int systemCallCount) {
    // In single precision 25 * 0.7 is exactly 17.5, which rounds to the even 18.
    const auto share = [&](float part) {
        const float cells = static_cast<float>(panel.HoriCount * panel.VertCount) * part;
        return std::min(systemCallCount, static_cast<int>(std::nearbyint(cells)));
    };
    // A card of 25 cells gets 10 to 18; with just 12 balls the range shrinks to 10 to 12.
    return {share(0.4f), share(0.7f)};
}

std::vector<CellNumber> PanelNumberCreater::CreatePanelNumbers(const Ref<BingoPanel>& panel,
                                                               const std::vector<int>& systemCallNumber,
                                                               bool isOnlySpecil) const {
    if (!panel) return {};
    const int mustCount = static_cast<int>(std::ranges::count_if(
        panel->AllNodes, [](const auto& cell) { return cell->ToShapeNode()->IsMustCallNode || IsNumbered(cell); }));
    const auto [low, high] = GetWillCallCountRange(*panel, SizeOf(systemCallNumber));
    const int aim = isOnlySpecil ? mustCount : RandomHelper::Random(low, high);
    // If the plan already asks for more than the aim, nothing is marked and the planned cells are
    // called all the same.
    if (aim > mustCount) MarkMaybeCallNodes(*panel->ShapeManager, aim - mustCount);

    std::vector<CellNumber> numbers;
    BingoNodes blank;
    for (const BingoNodePtr& cell : panel->AllNodes) {
        if (IsNumbered(cell)) {
            numbers.push_back({cell->HoriIndex, cell->VertIndex, cell->Number});
        } else {
            blank.push_back(cell);
        }
    }
    RandomHelper::Confuse(blank);
    Pools pools = ShuffledPools(systemCallNumber, numbers);

    // Numbered cells were counted into the aim, so they come off again: an aim of 12 with 2 of
    // them leaves 10 to deal.
    int budget = aim - SizeOf(numbers);
    for (const BingoNodePtr& cell : blank) {
        const BingoShapeNode& node = *cell->ToShapeNode();
        ColumnPools& column = At(pools, cell->HoriIndex);
        const bool wantsBall = node.IsMustCallNode || (node.IsMaybeCallNode && budget > 0 && MayBeCalled(node));
        // A planned cell wants a ball even when the budget is spent. The pools have the last word:
        // without uncalled numbers any cell draws from the called ones, and without called ones a
        // planned cell gets an uncalled number.
        const bool getsBall = column.uncalled.empty() || (wantsBall && !column.called.empty());
        if (getsBall) --budget;
        numbers.push_back({cell->HoriIndex, cell->VertIndex, TakeLast(getsBall ? column.called : column.uncalled)});
    }
    return numbers;
}

}  // namespace velmor
