/*
 * Joins three rarity groups into one shared list, built on the first call: 3 + 2 + 3 = 8 kinds.
 */
#include "app/defines/PowerGroups.h"

namespace velmor {

const std::vector<ItemType>& PowerGroups::AllPowers() {
    static const auto allPowerTypes = [] {
        std::vector<ItemType> kinds;
        for (const auto* group : {&BasicPower, &RarePower, &EpicPower}) {
            kinds.insert(kinds.end(), group->begin(), group->end());
        }
        return kinds;
    }();
    return allPowerTypes;
}

}  // namespace velmor
