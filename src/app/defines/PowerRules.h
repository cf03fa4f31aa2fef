#pragma once

#include "app/defines/ToolsItem.h"

namespace velmor {

/// Tells power-up kinds apart and pays out a whole group as single kinds. The bingo helpers, `BingoPCF`, extend it.
class PowerRules {
public:
    static bool IsAutoSelectTools(ItemType type);
    /// How many cells the power-up daubs; 0 for any other kind.
    static int GetAutoSelectCount(ItemType type);
    /// A group, or one of `PowerGroups::AllPowers`.
    static bool IsPower(ItemType type);
    /// A kind that stands for a group.
    static bool IsGatherPower(ItemType type);

    /// The kinds of a group; empty when `type` is none.
    static std::vector<ItemType> GetPowerGather(ItemType type);
    /// The kinds of several groups, the commonest first.
    static std::vector<ItemType> GetPowerGather(const std::vector<ItemType>& types);

    /// Spreads `count` power-ups evenly over the kinds; chance decides which get the remainder.
    static std::vector<ToolsItem> CreateGatherItems(ItemType type, int count);
    static std::vector<ToolsItem> CreateGatherItems(int count, const std::vector<ItemType>& types);
};

}  // namespace velmor
