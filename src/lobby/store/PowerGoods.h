#pragma once

#include "app/defines/ToolsItem.h"
#include "lobby/store/IAPGoods.h"

namespace velmor {

/// A bundle of power-ups in the shop.
struct PowerGoods {
    enum class CostType { Dollar, Coin, Diamon, None };

    /// In the order of the shop's buy buttons.
    static const std::vector<PowerGoods>& allGoods();
    /// Null for a product that is no bundle.
    static const PowerGoods* SoldAs(const IAPGoodsPtr& product);
    /// Null for a bundle that costs coins.
    static IAPGoodsPtr GoodIdToStroeId(int goodId);

    void Grant() const;

    int goodId;
    CostType costType;
    /// Read for coins only: a `Dollar` bundle costs what its product does.
    float price;
    std::vector<ToolsItem> contant;
};

}  // namespace velmor
