/*
 * Spins a grid of reels and turns the cells they stop on into a result. A spin moves the reels
 * under the shared lock map, runs the matchers over the grid, and starts again while a hook turns
 * the outcome down. Paylines hold no symbols of their own: they pick up cells from the grid by
 * reel and row, so the cells have to be in place first. Cells are reached through bounds-checked
 * accessors that allow each reel its own number of rows.
 */
#pragma once

#include "kits/slots/ISlotsEngine.h"
#include "shared/core/Callback.h"

namespace velmor {

/// The plain payline.
template <class RI>
class SlotsPayLine : public ISlotsPayLine<RI> {
public:
    SlotsPayLine(int id, std::vector<int> line) : ISlotsPayLine<RI>(id, std::move(line)) {}

    // A null engine leaves the items and engine of an earlier call in place.
    void SetItems(const Ref<ISlotsEngine<RI>>& engine) override {
        if (!engine) return;
        _engine = engine;
        this->Items.clear();
        // Entry i of the line is a row on reel i, so {1, 0, 2} takes the cells (0, 1), (1, 0) and
        // (2, 2). A row outside the grid adds a null item, which keeps the later items in step
        // with their reels.
        for (int reel = 0; const int row : this->Line) this->Items.push_back(engine->GetItem(reel++, row));
    }

protected:
    Ref<ISlotsEngine<RI>> _engine;
};

/// Spins the reels and collects the wins. To set one up: place the cells, fill the strips, then add the match types,
/// paylines and matchers.
template <class RI>
class SlotsEngine : public ISlotsEngine<RI> {
public:
    using ReelCreater = Callback<std::shared_ptr<Reel<RI>>(int index, int rows)>;
    static constexpr int MostTries = 10;

    SlotsEngine() = default;
    /// Takes the number of rows of each reel.
    explicit SlotsEngine(const std::vector<int>& reels, const ReelCreater& reelCreater = {}) {
        for (int i = 0; i < SizeOf(reels); ++i) {
            // Gives the lock map the same shape as the grid, with a default entry for each row.
            this->ItemLockMap.emplace_back(reels[i]);
            this->Reels.push_back(reelCreater ? reelCreater(i, reels[i]) : std::make_shared<Reel<RI>>(i, reels[i]));
        }
    }

    void SetItem(int reel, int row, SlotCell<RI> cell) override {
        if (!IsInGrid(reel, row)) return;
        // The position is set first because the next line moves the cell out of the parameter.
        Require(cell).SetPos(reel, row);
        (*this->Reels[reel])[row] = std::move(cell);
    }

    SlotCell<RI> GetItem(int reel, int row) const override {
        return IsInGrid(reel, row) ? (*this->Reels[reel])[row] : nullptr;
    }

    // An empty list clears every lock. Any other list adds to the locks already set, or replaces
    // the entry of a cell it names again.
    void SetLockMap(bool /*v*/, const SlotLocks<RI>& items) override {
        if (items.empty()) {
            for (auto& rows : this->ItemLockMap) rows.assign(rows.size(), {});
        }
        for (const auto& item : items) At(At(this->ItemLockMap, item.A), item.B) = {true, item.C};
    }

    // Each try builds a new result, so whatever the hook did to a refused one is dropped. If two
    // tries are refused and the third is accepted, the reels spin three times but `OnSpinFinish`
    // runs once, on the third result.
    SpinResultPtr<RI> Spin(const SpinInputPtr& input) override {
        SpinResultPtr<RI> result;
        for (int tries = 0; tries < MostTries; ++tries) {
            DoSpinReel(input);
            result = CreateSpinResult(input);
            if (ResultEvaluate(input, *result)) break;
        }
        OnSpinFinish(input, *result);
        return result;
    }

protected:
    virtual void DoSpinReel(const SpinInputPtr&) {
        for (const auto& reel : this->Reels) Require(reel).SpinReel(this->ItemLockMap, Reel<RI>::AnyStop);
    }

    virtual SpinResultPtr<RI> CreateSpinResult(const SpinInputPtr& input) {
        const auto result = std::make_shared<SpinResult<RI>>(input);
        // Each matcher is handed the result as the earlier ones left it, so their order can
        // matter.
        for (const auto& [key, matcher] : this->Matchers) result->AddMatch(matcher->DoMatch(*this, *result));
        return result;
    }

    /// False has the reels spun again. The last try stands either way.
    virtual bool ResultEvaluate(const SpinInputPtr&, SpinResult<RI>&) { return true; }
    virtual void OnSpinFinish(const SpinInputPtr&, SpinResult<RI>&) {}

private:
    // Rows are checked against their own reel: with 3, 4 and 3 result rows, (1, 3) is inside and
    // (0, 3) is not.
    bool IsInGrid(int reel, int row) const {
        return reel >= 0 && reel < SizeOf(this->Reels) && row >= 0 && row < Require(this->Reels[reel]).ResultCount;
    }
};

}  // namespace velmor
