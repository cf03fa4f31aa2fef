/*
 * Fills the power-up page and sells its bundles along two paths. A bundle priced in coins is paid
 * for, granted, saved and shown in one call. A dollar bundle only starts a store purchase here;
 * the purchase handler grants it and then returns through the static entry to have it shown.
 * Counters, power buttons and tips are tied together by child index alone, so the table below and
 * the scene must keep one order.
 */
#include "lobby/store/BingoShopUICtrl.h"

#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/SchudleManger.h"
#include "lobby/store/GameChargeUICtrl.h"
#include "lobby/store/InAppPurchManager.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

struct Power {
    ItemType type;
    const char* tip;
};

/// In the order of the counters and their buttons.
constexpr std::array<Power, 8> Powers{{
    {ItemType::XpTool, "Reward XP"},
    {ItemType::DiamondTool, "Reward Gems"},
    {ItemType::AutoSelect1, "One Free Daub"},
    {ItemType::DoubleXp, "Double Experience"},
    {ItemType::AutoSelect2, "2 Free Daub"},
    {ItemType::DoubleAllWin, "Double All Winnings"},
    {ItemType::AddBall, "Add one Ball"},
    {ItemType::BingoTool, "Receive An Immediate Bingo"},
}};

}  // namespace

void BingoShopUICtrl::BuyPowerSucess(const IAPGoodsPtr& goods) {
    const PowerGoods* bundle = PowerGoods::SoldAs(goods);
    if (!bundle) return;
    // Holds the id rather than the page, and looks the page up again when it runs, because the
    // delayed call may find no shop open. The store is opened at delay 1 and the effect follows at
    // 2, when there can be a page to play it on.
    const Action show = [goodId = bundle->goodId] {
        if (I) I->PlaySucess(goodId);
    };
    if (I) return show();
    SchudleManger::I().Schudle([] { GameChargeUICtrl::Show(GameChargeUICtrl::PowerType); }, 1);
    SchudleManger::I().Schudle(show, 2);
}

void BingoShopUICtrl::OnCreate() {
    View::OnCreate();
    I = this;
}

void BingoShopUICtrl::OnEnable() {
    ShowCounts();  // the exchange, a tab away, changes them too
}

void BingoShopUICtrl::OnStart() {
    // A button's place among its siblings is the goods id, so these children must follow the order
    // of PowerGoods::allGoods().
    for (int i = 0; i < _buyButtons->ChildCount(); ++i)
        _buyButtons->Child(i)->GetBelow<Button>()->onClick.Add({this, [this, i] { BuyGoods(i); }});
    for (int i = 0; i < _powerButtons->ChildCount(); ++i)
        _powerButtons->Child(i)->Get<Button>()->onClick.Add({this, [this, i] { OnClickPowerItem(i); }});
}

void BingoShopUICtrl::BuyGoods(int goodId) {
    const PowerGoods& bundle = At(PowerGoods::allGoods(), goodId);
    if (bundle.costType == PowerGoods::CostType::Dollar)
        return InAppPurchManager::I().Purch(PowerGoods::GoodIdToStroeId(goodId), nullptr);

    const auto price = static_cast<int>(bundle.price);
    // A price equal to the balance still passes: 500 coins buy a bundle of 500 and leave 0.
    if (price > PlayerGD::r().CoinCount) return GameChargeUICtrl::Show(GameChargeUICtrl::CoinType);
    PDM::ChangeCoin(-price);
    bundle.Grant();
    // Saved once, after both the charge and the grant, so that the two are stored together.
    PlayerGD::Save(true);
    PlaySucess(goodId);
}

void BingoShopUICtrl::PlaySucess(int goodId) const {
    ShowCounts();
    for (int i = 0; i < SizeOf(Powers); ++i) {
        if (ToolsItem::GetCount(At(PowerGoods::allGoods(), goodId).contant, Powers[i].type) > 0)
            AnimationExtension::OrderPlay(_powerCounts->Child(i)->Get<ClipPlayer>());
    }
}

void BingoShopUICtrl::ShowCounts() const {
    for (int i = 0; i < SizeOf(Powers); ++i) {
        const std::string count = std::to_string(PDM::GetPowerCount(Powers[i].type));
        _powerCounts->Child(i)->GetBelow<Text>(Inactive::Include)->SetText(count);
    }
}

void BingoShopUICtrl::OnClickPowerItem(int index) {
    const Ref<Node> button = _powerButtons->Child(index);
    _powerTip->SetActive(true);
    _powerTip->SetWorldPosition(button->WorldPosition());
    // A button right of its parent's origin opens its tip to the left, and the others, x = 0
    // included, open to the right with the background mirrored.
    const bool opensLeft = button->LocalPosition().x > 0;
    _tipObj->SetLocalPosition((opensLeft ? _leftPos : _rightPos)->LocalPosition());
    _tipBackground->SetScale({opensLeft ? 1.0f : -1.0f, 1});
    _tipText->SetText(At(Powers, index).tip);

    const Action hide{this, &BingoShopUICtrl::AutoHiddenTip};
    // Drops the hide left by an earlier tap, which would otherwise close this tip before its own
    // delay of 3 is over.
    SchudleManger::I().UnSchudle(hide);
    SchudleManger::I().Schudle(hide, 3);
}

}  // namespace velmor
