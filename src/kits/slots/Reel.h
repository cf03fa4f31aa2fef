#pragma once

#include <vector>

#include "kits/slots/ReelItem.h"
#include "shared/collections/STuple.h"
#include "shared/math/RandomHelper.h"

namespace velmor {

/// One cell of the grid. It stays the same object while spins change its symbol, so paylines can hold on to it.
template <class RI>
class MatchItem {
public:
    MatchItem() = default;
    MatchItem(int reelIndex, int rowIndex, Symbol<RI> id = {}) : _id(std::move(id)), _reel(reelIndex), _row(rowIndex) {}

    const Symbol<RI>& Id() const { return _id; }
    int ReelIndex() const { return _reel; }
    int RowIndex() const { return _row; }

    void SetId(Symbol<RI> symbol) { _id = std::move(symbol); }
    void SetPos(int reel, int row) {
        _reel = reel;
        _row = row;
    }
    bool PosIsSame(const MatchItem* other) const { return other && other->_reel == _reel && other->_row == _row; }
    std::shared_ptr<MatchItem> MyClone() const { return std::make_shared<MatchItem>(*this); }

private:
    Symbol<RI> _id;
    int _reel = 0;
    int _row = 0;
};

template <class RI>
using SlotCell = std::shared_ptr<MatchItem<RI>>;
template <class RI>
using SlotCells = std::vector<SlotCell<RI>>;

/// By reel and row: whether the cell is locked, and to which symbol.
template <class RI>
using SlotLockMap = std::vector<std::vector<STuple<bool, Symbol<RI>>>>;

/// A strip of symbols, and the window of cells that shows a stretch of it.
template <class RI>
class Reel {
public:
    static constexpr int AnyStop = -1;

    Reel(int index, int resultCount) : Index(index), ResultCount(resultCount), ResultItems(resultCount) {}
    virtual ~Reel() = default;

    virtual SlotCell<RI>& operator[](int row) { return At(ResultItems, row); }
    /// None for an empty strip.
    virtual Symbol<RI> RandomGetItem() const { return RandomHelper::RandomGet(ReelItems); }

    virtual void SpinReel(int stopIndex) { SpinReel({}, stopIndex); }
    virtual void SpinReel(const SlotLockMap<RI>& ItemLockMap, int stopIndex) {
        const int length = SizeOf(ReelItems);
        if (length == 0) return;
        StopIndex = stopIndex == AnyStop ? RandomHelper::Random(0, length) : stopIndex;
        for (int row = 0; row < ResultCount; ++row) {
            const auto* lock = ItemLockMap.empty() ? nullptr : &At(At(ItemLockMap, Index), row);
            Require((*this)[row]).SetId(lock && lock->A ? lock->B : At(ReelItems, (StopIndex + row) % length));
        }
    }

    /// Free for the machine.
    bool IsActive = true;
    const int Index;
    const int ResultCount;
    SlotCells<RI> ResultItems;
    /// Where on the strip row 0 lies.
    int StopIndex = 0;
    std::vector<Symbol<RI>> ReelItems;
};

}  // namespace velmor
