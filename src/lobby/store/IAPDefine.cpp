/*
 * Holds the product table and turns a finished purchase into coins, gems or power-ups. InitIAP
 * picks the channel and hands the table and the result handler to the purchase manager. Each
 * result then comes back to OnPurchCallback, which finds the product's place in the table, grants
 * by that place if it was paid, and tells the rest of the game either way.
 */
#include "lobby/store/IAPDefine.h"

#include "app/defines/ProjectMessage.h"
#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "framework/MessageManger.h"
#include "lobby/store/AmzInAppPurchManager.h"
#include "lobby/store/BingoShopUICtrl.h"
#include "lobby/store/GoogleInAppPurchManager.h"
#include "lobby/store/InAppPurchManager.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

// Both channels get the same id and price. The price is in US cents, so 299 means $2.99.
IAPGoodsPtr Product(const char* gameId, const std::string& suffix, int cents) {
    const std::string id = "com.korvel.bingovelmor." + suffix;
    return std::make_shared<IAPGoods>(gameId, IAPGoods::PricedIds{{AmzInAppPurchManager::ChannleKey, id, cents},
                                                                  {GoogleInAppPurchManager::ChannleKey, id, cents}});
}

// The products are static and outlive a restart of the game, so their purchase data has to be
// cleared by hand.
const RestartHook forgetPurchaseData([] {
    for (const IAPGoodsPtr& goods : IAPDefine::AllGoods) goods->PurchData.clear();
});

// Any purchase removes the adverts. Index 8 lies outside the coin list and gives 0 coins, then 8 -
// 6 = 2 gives 780 gems; index 13 gives neither and pays through its bundle. The save comes before
// the display, so what is shown is already stored.
void Grant(int index, const IAPGoodsPtr& goods) {
    PlayerGD::w().IsBuyRemoveAd = true;
    if (const int coins = IAPDefine::IndexToCointCount(index)) PDM::ChangeCoin(coins);
    if (const int gems = IAPDefine::IndexToDiamonCount(index - IAPDefine::PacksPerList)) PDM::ChangeDiamon(gems);
    const PowerGoods* bundle = PowerGoods::SoldAs(goods);
    if (bundle) bundle->Grant();
    PlayerGD::Save(true);
    if (bundle) BingoShopUICtrl::BuyPowerSucess(goods);
}

}  // namespace

// These three must stay above AllGoods: statics in one file are initialised in order, and the list
// would otherwise copy empty pointers.
const IAPGoodsPtr IAPDefine::Powerx15 = Product("Powerx15", "x15", 299);
const IAPGoodsPtr IAPDefine::Powerx30 = Product("Powerx30", "x30", 499);
const IAPGoodsPtr IAPDefine::AddBall = Product("AddBall", "addballs", 99);
const std::vector<IAPGoodsPtr> IAPDefine::AllGoods{
    Product("300kcoins", "2000kcoins", 9999),
    Product("120kcoins", "750kcoins", 4999),
    Product("40kcoins", "260kcoins", 1999),
    Product("15kcoins", "115kcoins", 999),
    Product("6kcoins", "50kcoins", 499),
    Product("3kcoins", "30kcoins", 299),
    Product("2500gems", "6000gems", 9999),
    Product("1100gems", "2250gems", 4999),
    Product("300gems", "780gems", 1999),
    Product("120gems", "350gems", 999),
    Product("60gems", "150gems", 499),
    Product("30gems", "90gems", 299),
    Powerx15,
    Powerx30,
    AddBall,
};

void IAPDefine::InitIAP() {
    // Stays empty for any other channel, and the manager then ignores the call.
    std::shared_ptr<IPurchManager> channel;
    if (AppConst::Channel == GameChannel::Amazon) channel = std::make_shared<AmzInAppPurchManager>();
    if (AppConst::Channel == GameChannel::Google) channel = std::make_shared<GoogleInAppPurchManager>();
    InAppPurchManager::I().Init(channel, AllGoods, &OnPurchCallback);
}

void IAPDefine::OnPurchCallback(bool isOk, const IAPGoodsPtr& goods, const std::string&) {
    const auto found = std::ranges::find(AllGoods, Require(goods).GameId, &IAPGoods::GameId);
    if (found == AllGoods.end()) return CLoger::LogWarning("OnPurchCallback not find good " + goods->GameId + "!");
    if (isOk) Grant(static_cast<int>(found - AllGoods.begin()), goods);
    // Sent after the grant, so listeners see the new balances.
    MessageManger::SendMessage(isOk ? ProjectMessage::PlayerChargeSuccess : ProjectMessage::PlayerChargeFail, goods);
}

}  // namespace velmor
