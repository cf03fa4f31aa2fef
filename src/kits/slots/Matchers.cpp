/*
 * Walks the reels from left to right, collecting chains of matching cells, and pays those whose
 * key has a match type.
 */
#include "kits/slots/Matchers.h"

namespace velmor {

MatchResults<ReelItem> NoLineMatcher::DoMatch(ISlotsEngine<ReelItem>& slots, SpinResult<ReelItem>&) {
    // The recursion reads `engine` and appends to `matchResults`, so both are set afresh before it
    // starts.
    engine = &slots;
    matchResults.clear();
    if (slots.Reels.empty()) return {};
    for (const auto& cell : slots.Reels[0]->ResultItems) GetMatchLines({cell}, SlotsCoreTools::SymbolOf(cell), 0);

    MatchResults<ReelItem> wins;
    for (const auto& path : matchResults) {
        if (MatchTypePtr type; slots.TryGetMatchType(SlotsCoreTools::GetLineMatchKey(path), type)) {
            wins.push_back(std::make_shared<ItemMatchResult<ReelItem>>(type, path));
        }
    }
    return wins;
}

void NoLineMatcher::GetMatchLines(const SlotCells<ReelItem>& path, const ReelItem& current, int reel) {
    bool continued = false;
    if (reel + 1 < SizeOf(engine->Reels)) {
        for (const auto& cell : engine->Reels[reel + 1]->ResultItems) {
            const ReelItem& symbol = SlotsCoreTools::SymbolOf(cell);
            if (!current.Matches(&symbol)) continue;
            SlotCells<ReelItem> longer = path;
            longer.push_back(cell);
            // A wild keeps the symbol sought so far, so the next reel must still match it.
            GetMatchLines(longer, symbol.IsWild() ? current : symbol, reel + 1);
            continued = true;
        }
    }
    // Only chains that can't go on are kept, never their shorter beginnings.
    if (!continued) matchResults.push_back(path);
}

}  // namespace velmor
