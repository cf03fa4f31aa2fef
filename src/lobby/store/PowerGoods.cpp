/*
 * Holds the fixed table of power-up bundles and ties the two dollar bundles to their store
 * products, so that a product can be turned back into the items to grant.
 */
#include "lobby/store/PowerGoods.h"

#include "app/player/PDM.h"
#include "lobby/store/IAPDefine.h"

namespace velmor {

const std::vector<PowerGoods>& PowerGoods::allGoods() {
    using Item = ItemType;
    // Built on the first call and const from then on, so the pointers that SoldAs returns stay
    // valid.
    static const std::vector<PowerGoods> bundles{
        {0, CostType::Coin, 3000, {{Item::XpTool, 1}, {Item::DiamondTool, 1}, {Item::AutoSelect1, 1}}},
        {1, CostType::Coin, 8000, {{Item::XpTool, 3}, {Item::DiamondTool, 3}, {Item::AutoSelect1, 3}}},
        {2, CostType::Coin, 9000, {{Item::DoubleXp, 3}, {Item::AutoSelect2, 3}}},
        {3, CostType::Coin, 16000, {{Item::DoubleXp, 6}, {Item::AutoSelect2, 6}}},
        {4, CostType::Dollar, 3.99f, {{Item::DoubleAllWin, 5}, {Item::AddBall, 5}, {Item::BingoTool, 5}}},
        {5, CostType::Dollar, 5.99f, {{Item::DoubleAllWin, 10}, {Item::AddBall, 10}, {Item::BingoTool, 10}}},
    };
    return bundles;
}

const PowerGoods* PowerGoods::SoldAs(const IAPGoodsPtr& product) {
    // Coin bundles have a null product, so without the test a null argument would match bundle 0.
    for (const PowerGoods& bundle : allGoods()) {
        if (product && GoodIdToStroeId(bundle.goodId) == product) return &bundle;
    }
    return nullptr;
}

IAPGoodsPtr PowerGoods::GoodIdToStroeId(int goodId) {
    // These ids repeat the goodId values of the two dollar rows in allGoods and must change with
    // them.
    return goodId == 4 ? IAPDefine::Powerx15 : goodId == 5 ? IAPDefine::Powerx30 : nullptr;
}

void PowerGoods::Grant() const {
    PDM::ChangePower(contant, true);
}

}  // namespace velmor
