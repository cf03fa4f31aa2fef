/*
 * Picks the meter's next offer so that an unused group comes first, then an unused kind, then
 * anything in stock. Each successful use adds its kind and group to two lists, and the next pick
 * filters the player's stock against them. Nothing empties the lists, so they cover this object's
 * whole life.
 */
#include "bingo/engine/BingoKivraPowers.h"

namespace velmor {
namespace {

using enum ItemType;
using PowerGroup = BingoKivraPowers::PowerGroup;

// These order the meter's offers. They are not the groups of `PowerGroups`, by which grants are dealt.
const std::pair<PowerGroup, std::vector<ItemType>> powerGroups[]{
    {PowerGroup::Base, {CoinTool, DiamondTool, XpTool}},
    {PowerGroup::Rare, {AutoSelect1, DoubleXp}},
    {PowerGroup::Epic, {BingoTool, AutoSelect2, DoubleAllWin}},
};

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

BingoKivraPowers::BingoKivraPowers() : BingoPowers(5) {
    InitNowUsePower();
}

void BingoKivraPowers::InitNowUsePower() {
    const std::vector<ToolsItem> all = GetCanUsePowers();
    std::vector<ToolsItem> freshGroups;
    std::vector<ToolsItem> freshKinds;
    for (const ToolsItem& item : all) {
        // With only CoinTool used, XpTool is fresh by kind but not by group, so it is offered only
        // when the stock holds no Rare, Epic or ungrouped kind.
        if (!Holds(aleryUseGroup, GetPowerGroup(item.ItemType()))) freshGroups.push_back(item);
        if (!Holds(aleryUseTypes, item.ItemType())) freshKinds.push_back(item);
    }
    OfferOneOf(!freshGroups.empty() ? freshGroups : !freshKinds.empty() ? freshKinds : all);
}

bool BingoKivraPowers::UsePower(std::optional<ToolsItem> item) {
    if (!BingoPowers::UsePower(item)) return false;
    const ItemType type = item.value_or(NowUseType).ItemType();
    if (!Holds(aleryUseTypes, type)) aleryUseTypes.push_back(type);
    if (!Holds(aleryUseGroup, GetPowerGroup(type))) aleryUseGroup.push_back(GetPowerGroup(type));
    return true;
}

PowerGroup BingoKivraPowers::GetPowerGroup(ItemType type) {
    for (const auto& [group, kinds] : powerGroups) {
        if (Holds(kinds, type)) return group;
    }
    // Kinds in no row share this group, so using one of them marks the others as used by group.
    return PowerGroup::None;
}

}  // namespace velmor
