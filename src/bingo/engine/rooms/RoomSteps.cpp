/*
 * Finds by room name the functions that plan a room's cards, judge its daubs and act for its
 * screen. The tables are constant, and all four lookups go through one search, which answers an
 * unlisted name with an entry that has no steps. A caller thus gets a reference that stays valid
 * and can call any step without testing it first. Plans and rules stand in separate tables, so a
 * new room has to be entered in each one that it needs.
 */
#include "bingo/engine/rooms/RoomSteps.h"

#include <map>

#include "bingo/engine/rooms/Rooms.h"

namespace velmor {
namespace {

using namespace rooms;

// The keys are views that own no text, so they have to be literals or other text that outlives the
// table.
template <class Steps>
using ByRoom = std::map<std::string_view, Steps>;

/// For a room whose winning and losing cards are planned by one function.
template <void (*Plan)(BingoPanel&, bool hasBingo)>
constexpr RoomPlan EitherWay{+[](BingoPanel& card) { Plan(card, true); }, +[](BingoPanel& card) { Plan(card, false); }};

// Values follow the field order of `RoomPlan`, so the third one of BingoJackpot is its
// `InitFinish`.
const ByRoom<RoomPlan> plans{
    {"ClassicBingo", {ClassicBingo_HasBingo, ClassicBingo_NoBingo}},
    {"BingoJackpot", {ClassicBingo_HasBingo, ClassicBingo_NoBingo, BingoJackpot_InitFinish}},
    {"MayaCivilization", EitherWay<MayaCivilizationInitPanelData>},
    {"BingoSlots", EitherWay<BingoSlotsInitPanelData>},
    {"MapleLeaf", {MapleLeaf_HasBingo, MapleLeaf_NoBingo}},
    {"Mermaid", {MapleLeaf_HasBingo, MapleLeaf_NoBingo}},
    {"MagicWorld", {MagicWorld_HasBingo, MagicWorld_NoBingo}},
    {"KillDragon", EitherWay<KillDragonInitPanelData>},
    {"DiamonPoint", EitherWay<DiamonPointCreateNumber>},
    {"KingSolomon", EitherWay<KingSolomonInitPanelData>},
    {"WallStreet", EitherWay<WallStreetInitPanelData>},
};

// The single value is `CheckBingo`; the other steps stay empty.
const ByRoom<RoomRule> themedRules{
    {"MayaCivilization", {MayaCivilization_CheckBingo}},
    {"BingoSlots", {BingoSlots_CheckBingo}},
    {"MapleLeaf", {MapleLeaf_CheckBingo}},
    {"Mermaid", {MapleLeaf_CheckBingo}},
    {"MagicWorld", {MagicWorld_CheckBingo}},
    {"KillDragon", {KillDragon_CheckBingo}},
    {"DiamonPoint", {DiamonPoint_CheckBingo}},
    {"KingSolomon", {KingSolomon_CheckBingo}},
    {"WallStreet", {WallStreet_CheckBingo}},
};

// ClassicBingo has no entry here, so its lookup yields a rule without steps.
const ByRoom<RoomRule> classicRules{
    {"BingoJackpot", {BingoJackpot_CheckBingo}},
};

void BingoJackpot_Begin(BingoGameContents&) {}

const ByRoom<RoomContent> contents{
    {"BingoJackpot", {.Begin = BingoJackpot_Begin}},
};

template <class Steps>
const Steps& Find(const ByRoom<Steps>& table, std::string_view room) {
    // Static, since a reference to it is returned.
    static constexpr Steps none{};
    const auto entry = table.find(room);
    return entry == table.end() ? none : entry->second;
}

}  // namespace

const RoomPlan& RoomPlan::Of(std::string_view room) {
    return Find(plans, room);
}

const RoomRule& RoomRule::OfThemedRoom(std::string_view room) {
    return Find(themedRules, room);
}

const RoomRule& RoomRule::OfClassicRoom(std::string_view room) {
    return Find(classicRules, room);
}

const RoomContent& RoomContent::Of(std::string_view room) {
    return Find(contents, room);
}

}  // namespace velmor
