#pragma once

#include "kits/slots/ISlotsEngine.h"

namespace velmor {

/// Walks a slot machine's grid, and names runs of symbols.
class SlotsCoreTools {
public:
    /// Calls `action(reel, row, cell)` reel by reel. An action that gives a flag ends the walk with false.
    template <class RI, class Visit>
    static void Foreach(const ISlotsEngine<RI>& engine, Visit action) {
        for (int reel = 0; reel < SizeOf(engine.Reels); ++reel) {
            for (int row = 0; row < Require(engine.Reels[reel]).ResultCount; ++row) {
                if constexpr (std::is_void_v<std::invoke_result_t<Visit&, int, int, SlotCell<RI>>>) {
                    action(reel, row, engine.GetItem(reel, row));
                } else if (!action(reel, row, engine.GetItem(reel, row))) {
                    return;
                }
            }
        }
    }

    /// "3_A" for three of the symbol A.
    static std::string GetLineMatchKey(const ReelItem& symbol, int count) {
        return fmt::format("{}_{}", count, symbol.GetStringKey());
    }

    /// A run goes by its first symbol that is not wild, if it has one.
    template <class RI>
    static std::string GetLineMatchKey(const SlotCells<RI>& matcheds) {
        const auto plain = std::ranges::find_if(matcheds, [](const auto& cell) { return !SymbolOf(cell).IsWild(); });
        return GetLineMatchKey(SymbolOf(plain == matcheds.end() ? At(matcheds, 0) : *plain), SizeOf(matcheds));
    }

    /// Throws for a cell that is missing or shows nothing.
    template <class RI>
    static const RI& SymbolOf(const SlotCell<RI>& cell) {
        return Require(Require(cell).Id());
    }
};

}  // namespace velmor
