/*
 * Classifies item kinds as power-ups or groups of them, and turns a group and a count into single
 * items. Both forms of `CreateGatherItems` look up the kinds with the matching `GetPowerGather`
 * and pass them to `Spread`. The range tests rest on the order of the `ItemType` members.
 */
#include "app/defines/PowerRules.h"

#include "app/defines/PowerGroups.h"
#include "shared/core/Errors.h"
#include "shared/math/RandomHelper.h"

namespace velmor {
namespace {

bool Holds(const std::vector<ItemType>& kinds, ItemType kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// Takes the kinds by value, so that reordering them leaves the shared group lists as they were.
std::vector<ToolsItem> Spread(std::vector<ItemType> kinds, int count) {
    // Without this, a type that is no group would yield an empty list and the count would be lost
    // silently.
    if (kinds.empty()) Throw<std::invalid_argument>("There is no group of power-ups to spread over");
    RandomHelper::Confuse(kinds);
    const int kindCount = SizeOf(kinds);
    std::vector<ToolsItem> items;
    // Stopping at the smaller number avoids items with a count of 0: 7 over 3 kinds gives 3, 2 and
    // 2, while 2 over 3 kinds gives two items of 1. A count of 0 or less gives none.
    for (int i = 0; i < std::min(count, kindCount); ++i) {
        items.emplace_back(At(kinds, i), count / kindCount + (i < count % kindCount ? 1 : 0));
    }
    return items;
}

}  // namespace

bool PowerRules::IsAutoSelectTools(ItemType type) {
    return type >= ItemType::AutoSelect1 && type <= ItemType::AutoSelect4;
}

int PowerRules::GetAutoSelectCount(ItemType type) {
    return IsAutoSelectTools(type) ? static_cast<int>(type) - static_cast<int>(ItemType::AutoSelect1) + 1 : 0;
}

bool PowerRules::IsPower(ItemType type) {
    return IsGatherPower(type) || Holds(PowerGroups::AllPowers(), type);
}

bool PowerRules::IsGatherPower(ItemType type) {
    return type >= ItemType::BasicPower && type <= ItemType::Power;
}

std::vector<ItemType> PowerRules::GetPowerGather(ItemType type) {
    switch (type) {
        case ItemType::BasicPower: return PowerGroups::BasicPower;
        case ItemType::RarePower: return PowerGroups::RarePower;
        case ItemType::EpicPower: return PowerGroups::EpicPower;
        case ItemType::OtherPower: return PowerGroups::OtherPower;
        case ItemType::Power: return PowerGroups::AllPowers();
        default: return {};
    }
}

std::vector<ItemType> PowerRules::GetPowerGather(const std::vector<ItemType>& types) {
    // `Power` overrides the rest of the list, so `OtherPower` beside it adds nothing.
    if (Holds(types, ItemType::Power)) return PowerGroups::AllPowers();
    std::vector<ItemType> kinds;
    // Walking the groups, not `types`, fixes the order and ignores duplicates.
    for (const auto group : {ItemType::BasicPower, ItemType::RarePower, ItemType::EpicPower, ItemType::OtherPower}) {
        if (Holds(types, group)) std::ranges::copy(GetPowerGather(group), std::back_inserter(kinds));
    }
    return kinds;
}

std::vector<ToolsItem> PowerRules::CreateGatherItems(ItemType type, int count) {
    return Spread(GetPowerGather(type), count);
}

std::vector<ToolsItem> PowerRules::CreateGatherItems(int count, const std::vector<ItemType>& types) {
    return Spread(GetPowerGather(types), count);
}

}  // namespace velmor
