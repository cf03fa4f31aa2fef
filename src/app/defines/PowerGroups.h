#pragma once

#include <vector>

#include "shared/tables/ItemType.h"

namespace velmor {

/// Which item kinds are power-ups, by rarity. The bingo settings, `BingoPCD`, extend this class.
class PowerGroups {
public:
    static inline const std::vector<ItemType> BasicPower{ItemType::XpTool, ItemType::DiamondTool,
                                                         ItemType::AutoSelect1};
    static inline const std::vector<ItemType> RarePower{ItemType::DoubleXp, ItemType::AutoSelect2};
    static inline const std::vector<ItemType> EpicPower{ItemType::DoubleAllWin, ItemType::AddBall, ItemType::BingoTool};
    static inline const std::vector<ItemType> OtherPower{ItemType::PreventBadBingo, ItemType::TipNumber};

    /// The basic, rare and epic kinds, in that order; not the other ones.
    static const std::vector<ItemType>& AllPowers();
};

}  // namespace velmor
