/*
 * Carries a purchase from the buyer to the store channel and its result back. The data that
 * travels with a purchase is written to the preferences before the channel is called, and is put
 * back on the product when the result arrives, even after a restart. A result is matched by the
 * channel's own product id, reported for analysis if paid, then given to the account handler and
 * last to the buyer. A paid result that matches no product is stored instead of dropped.
 */
#include "lobby/store/InAppPurchManager.h"

#include "app/services/AnalyseManager.h"
#include "framework/CLoger.h"
#include "platform/device/Preferences.h"
#include "shared/json/JsonHelper.h"
#include "shared/objects/FunHelper.h"

namespace velmor {
namespace {

/// A purchase that was paid for, of goods that this game does not sell: most likely, an id that was damaged on its way.
struct UndeliveredPurchase {
    std::string Channel;
    std::string GoodsId;
};
DESCRIBE_RECORD(UndeliveredPurchase, (), Channel, GoodsId)

/// Adds it to those already kept; a list that cannot be read is kept aside itself, rather than written over.
void KeepUndelivered(UndeliveredPurchase purchase) {
    const std::string key = InAppPurchManager::undeliveredKey;
    std::vector<UndeliveredPurchase> kept;
    const std::string json = Preferences::GetString(key);
    // If decoding throws, the list stays empty and starts anew with this purchase.
    try {
        if (!json.empty()) kept = JsonHelper::DecodeJosn<std::vector<UndeliveredPurchase>>(json);
    } catch (const JsonError& error) {
        CLoger::LogWarning(fmt::format("the undelivered purchases could not be read; they are kept as {}: {}",
                                       Preferences::KeepDamaged(key, json), error.what()));
    }
    CLoger::LogWarning(
        fmt::format("InAppPurchManager: goods not find! goodsId: {}  channel:{}; the purchase "
                    "cannot be delivered, and is kept as {}",
                    purchase.GoodsId, purchase.Channel, key));
    // Moved only now, since the warning above still reads its fields.
    kept.push_back(std::move(purchase));
    Preferences::SetString(key, JsonHelper::ToJson(kept));
    Preferences::Save();
}

}  // namespace

void InAppPurchManager::Init(std::shared_ptr<IPurchManager> channel, const std::vector<IAPGoodsPtr>& goods,
                             AccountHandler handler) {
    if (!channel) return;
    // Set before the goods are added, because ChannelKey falls back to the default channel without
    // it and the products would be filed under the wrong ids.
    PurchManager = std::move(channel);
    purchCallback = std::move(handler);
    LoadPurchDatas();
    AddGoods(goods);
    // Comes last: the channel may report an open purchase as soon as it starts, and by then the
    // handler, the pending data and the products must be in place.
    PurchManager->Init({this, &InAppPurchManager::PurchCallback});
}

void InAppPurchManager::AddGoods(const std::vector<IAPGoodsPtr>& goods) {
    for (const IAPGoodsPtr& each : goods) {
        // Products that this channel does not sell are skipped. If two share a store id, the first
        // one added keeps it.
        if (each->ChannelInfos.contains(ChannelKey())) channelGoods.emplace(each->GetChannelId(ChannelKey()), each);
    }
}

std::string InAppPurchManager::ChannelKey() const {
    return PurchManager ? PurchManager->ChannelKey() : IAPGoods::DefaultChannel;
}

void InAppPurchManager::Purch(const IAPGoodsPtr& goods, BuyerCallback callback) {
    if (!goods || !PurchManager) return;
    // A null callback leaves an earlier buyer's in place, so that one also hears of this purchase.
    if (callback) purchCallBacks[goods->GameId] = std::move(callback);
    if (!goods->PurchData.empty()) {
        // One entry for each store id: a second purchase of the same product replaces the data of
        // the first.
        goodsPurchDatas[goods->GetChannelId(ChannelKey())] = goods->PurchData;
        SavePurchDatas();
    }
    PurchManager->Purch(goods);
}

void InAppPurchManager::Purch(const IAPGoodsPtr& goods, std::string purchData, BuyerCallback callback) {
    if (goods) goods->PurchData = std::move(purchData);
    Purch(goods, std::move(callback));
}

void InAppPurchManager::PurchCallback(bool isOk, const std::string& channelGoodsId, const std::string& info) {
    if (!PurchManager) return;
    if (!channelGoods.contains(channelGoodsId)) {
        // Money was taken, so the purchase is recorded. A failure under an unknown id took nothing
        // and needs only the warning.
        if (isOk) return KeepUndelivered({ChannelKey(), channelGoodsId});
        return CLoger::LogWarning("InAppPurchManager: goods not find! goodsId: " + channelGoodsId +
                                  "  channel:" + ChannelKey());
    }
    const IAPGoodsPtr goods = channelGoods.at(channelGoodsId);
    if (goodsPurchDatas.contains(channelGoodsId)) {
        goods->PurchData = goodsPurchDatas[channelGoodsId];
        // The data is used up by the first result, failed or paid, and the shorter list is saved
        // before any handler runs.
        goodsPurchDatas.erase(channelGoodsId);
        SavePurchDatas();
    }
    if (isOk) SendChargeRecoder(*goods);
    // With the handler that IAPDefine passes, the goods are granted and saved by the time the
    // buyer is called.
    FunHelper::SafeInvoke(purchCallback, isOk, goods, info);
    const auto waiting = purchCallBacks.find(goods->GameId);
    // Normal for a purchase made without a callback, or one reported after a restart, when its
    // buyer is gone; the account has been served already.
    if (waiting == purchCallBacks.end()) return;
    const BuyerCallback buyer = waiting->second;  // a copy: it may buy again, and so replace itself
    FunHelper::SafeInvoke(buyer, isOk, info);
}

void InAppPurchManager::CheckGoodIsPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback) {
    if (PurchManager) PurchManager->CheckGoodsIsPurch(goods, std::move(callback));
}

void InAppPurchManager::AddGoodPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback) {
    if (PurchManager) PurchManager->AddGoodPurch(goods, std::move(callback));
}

void InAppPurchManager::OnFocusChanged(bool hasFocus) {
    // A purchase may be completed while the game is in the background, so the channel is asked
    // again on return. One that does not override UpdatePurch does nothing.
    if (hasFocus && PurchManager) PurchManager->UpdatePurch();
}

void InAppPurchManager::SendChargeRecoder(const IAPGoods& goods) const {
    AnalyseManager::I().UserEvent(
        "IAP", AnyMap{{"GoodsId", goods.GetChannelId(ChannelKey())}, {"Price", goods.GetPrice(ChannelKey())}});
}

void InAppPurchManager::LoadPurchDatas() {
    const std::string json = Preferences::GetString(goodsDatasKey);
    if (json.empty()) return;
    try {
        // Assigned only if decoding succeeds; otherwise the map stays as it was and the unreadable
        // text is put aside.
        goodsPurchDatas = JsonHelper::DecodeJosn<decltype(goodsPurchDatas)>(json);
    } catch (const JsonError& error) {
        // The next change would write over it.
        const std::string kept = Preferences::KeepDamaged(goodsDatasKey, json);
        CLoger::LogWarning(
            fmt::format("the pending purchases could not be read; they are kept as {}: {}", kept, error.what()));
    }
}

// Writes the whole map each time, so an erased entry also disappears from the stored copy.
void InAppPurchManager::SavePurchDatas() const {
    Preferences::SetString(goodsDatasKey, JsonHelper::ToJson(goodsPurchDatas));
    Preferences::Save();
}

}  // namespace velmor
