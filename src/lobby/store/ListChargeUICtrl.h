#pragma once

#include "platform/scene/ViewBinding.h"

namespace velmor {

class ListChargeUICtrl_Base : public View {
protected:
    Child<Node> _goodsList{this, "Content/GoodsList"};
};

/// A page of the store with the six coin packs or the six gem packs.
class ListChargeUICtrl : public ListChargeUICtrl_Base {
public:
    TEMPLATE_FIELDS(Component, ChargeType)

    enum { CoinPacks = 1, GemPacks = 2 };
    using BuyCallback = Callback<void(int chargeType, int count)>;

    /// Opens the store. The callback is heard only if the window's root is itself a pack list.
    static void Show(BuyCallback buyCallBack);

    int ChargeType = CoinPacks;
    BuyCallback onBuyFinish;

private:
    void OnStart() override;
    void OnBuyClick(int index);
    int AmountOf(int index) const;
};

}  // namespace velmor
