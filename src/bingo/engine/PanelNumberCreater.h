#pragma once

#include <utility>

#include "bingo/engine/BingoTypes.h"
#include "shared/core/Ref.h"

namespace velmor {

/// Makes a card's plan come true: a cell that is to be called gets one of the round's balls, any other cell a number
/// that is never called.
class PanelNumberCreater {
public:
    static constexpr int ColumnCount = 5;
    static constexpr int NumbersPerColumn = 15;
    static constexpr int HighestNumber = ColumnCount * NumbersPerColumn;
    static constexpr int ColumnOf(int number) { return (number - 1) / NumbersPerColumn; }

    /// A number for every cell. Unless `isOnlySpecil`, some cells beyond the plan's are called as well.
    std::vector<CellNumber> CreatePanelNumbers(const Ref<BingoPanel>& panel, const std::vector<int>& systemCallNumber,
                                               bool isOnlySpecil) const;

private:
    static std::pair<int, int> GetWillCallCountRange(const BingoPanel& panel, int systemCallCount);
};

}  // namespace velmor
