/*
 * Fills a store page with packs of coins or gems and sends a tap on one to the purchase manager.
 * ChargeType and the row's index together pick the crossed-out amount, the real amount and the
 * product, so the rows in the scene must stand in the order of these tables. A successful purchase
 * comes back through onResult, which hands the charge type and the amount to onBuyFinish.
 */
#include "lobby/store/ListChargeUICtrl.h"

#include "app/defines/UITypeDefine.h"
#include "framework/CLoger.h"
#include "framework/NumberExtention.h"
#include "framework/ui/UIManager.h"
#include "lobby/store/IAPDefine.h"
#include "lobby/store/InAppPurchManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace velmor {
namespace {

// The crossed-out amounts.
constexpr IAPDefine::PackAmounts coinSrcCount{1000000, 500000, 200000, 100000, 50000, 30000};
constexpr IAPDefine::PackAmounts diamonSrcCount{3000, 1500, 600, 300, 150, 90};
constexpr IAPDefine::PackAmounts prices{9999, 4999, 1999, 999, 499, 299};

struct GoodsItem_IC : ViewBinding {
    Child<Text> price{this, "Price"};
    Child<Button> buy{this, "Buy"};
    Child<Text> realCount{this, "RealCount"};
    Child<Text> srcCount{this, "SrcCount"};
};

}  // namespace

void ListChargeUICtrl::Show(BuyCallback buyCallBack) {
    UIManager::I().OpenUI(UITypeDefine::GameChargeUI, [buyCallBack](Ref<Node> window) {
        if (const auto list = window->Get<ListChargeUICtrl>()) list->onBuyFinish = buyCallBack;
    });
}

void ListChargeUICtrl::OnStart() {
    for (int i = 0; i < _goodsList->ChildCount(); ++i) {
        GoodsItem_IC item;
        item.BindChildren(*_goodsList->Child(i));
        item.price->SetText("$" + std::to_string(At(prices, i) / 100));
        item.price->GetNode()->SetActive(false);
        item.realCount->SetText(NumberExtention::ToMoneyStr(AmountOf(i)));
        const int formerAmount = At(ChargeType == CoinPacks ? coinSrcCount : diamonSrcCount, i);
        item.srcCount->GetNode()->SetActive(formerAmount > 0);
        item.srcCount->SetText(NumberExtention::ToMoneyStr(formerAmount));
        // The index is captured by value, so each button keeps its own row after the loop has
        // ended.
        item.buy->onClick.Add({this, [this, i] { OnBuyClick(i); }});
    }
}

void ListChargeUICtrl::OnBuyClick(int index) {
    // The result may come after the page has closed, so the reference is tested before it is used.
    const auto onResult = [page = Ref<ListChargeUICtrl>(this), index](bool isOk, const std::string& info) {
        if (!isOk) return CLoger::LogWarning(info);
        if (page) page->onBuyFinish(page->ChargeType, page->AmountOf(index));
    };
    // ChargeType counts from 1 and the coin packs come first: with six packs per list, the second
    // gem pack is (2 - 1) * 6 + 1 = 7.
    InAppPurchManager::I().Purch(At(IAPDefine::AllGoods, (ChargeType - 1) * IAPDefine::PacksPerList + index), onResult);
}

int ListChargeUICtrl::AmountOf(int index) const {
    return ChargeType == CoinPacks ? IAPDefine::IndexToCointCount(index) : IAPDefine::IndexToDiamonCount(index);
}

}  // namespace velmor
