#pragma once

#include "lobby/store/PowerGoods.h"
#include "platform/scene/ViewBinding.h"
#include "platform/widgets/Text.h"

namespace velmor {

class BingoShopUICtrl_Base : public View {
protected:
    Child<Node> _powerCounts{this, "Content/PowerCounts"};
    Child<Node> _powerButtons{this, "Content/PowerButtons"};
    Child<Node> _buyButtons{this, "Content/BuyButtons"};
    Child<Node> _powerTip{this, "Content/PowerTip"};
    Child<Node> _tipObj{this, "Content/PowerTip/TipObj"};
    Child<Node> _tipBackground{this, "Content/PowerTip/TipObj/Background"};
    Child<Text> _tipText{this, "Content/PowerTip/TipObj/TipText"};
    Child<Node> _leftPos{this, "Content/PowerTip/LeftPos"};
    Child<Node> _rightPos{this, "Content/PowerTip/RightPos"};
};

/// The store's page of power-ups: what the player holds, and six bundles to buy.
class BingoShopUICtrl : public BingoShopUICtrl_Base {
public:
    /// Empty while the shop is not open.
    static inline Ref<BingoShopUICtrl> I;

    /// Shows a paid bundle, which has been granted already. A closed shop opens again for it.
    static void BuyPowerSucess(const IAPGoodsPtr& goods);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void BuyGoods(int goodId);
    void PlaySucess(int goodId) const;
    void ShowCounts() const;
    void OnClickPowerItem(int index);
    void AutoHiddenTip() { _powerTip->SetActive(false); }
};

}  // namespace velmor
