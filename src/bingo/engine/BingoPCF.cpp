/*
 * Decides which card counts may be played and what a tool item turns into when it pays out.
 */
#include "bingo/engine/BingoPCF.h"

#include "app/player/PlayerGD.h"
#include "framework/AppConst.h"

namespace velmor {

bool BingoPCF::CardCountIsUnlock(int cardCount) {
    // Debug mode opens every count, even with an empty unlock list.
    return AppConst::DebugMode || std::ranges::count(PlayerGD::r().UnLockCardCounts, cardCount) > 0;
}

ItemType BingoPCF::ExchangeToolType(ItemType type) {
    switch (type) {
        case ItemType::CoinTool: return ItemType::Coin;
        case ItemType::XpTool: return ItemType::Xp;
        case ItemType::DiamondTool: return ItemType::Diamond;
        case ItemType::BingoTool: return ItemType::Bingo;
        default: return type;
    }
}

}  // namespace velmor
