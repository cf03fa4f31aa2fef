/*
 * Passes purchases between the game and the billing class on the device. Requests go out by method
 * name over the bridge, and results come back as events under this channel's tag, from which only
 * paid purchases are handed on.
 */
#include "lobby/store/GoogleInAppPurchManager.h"

#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "framework/Setting.h"
#include "lobby/store/IAPDefine.h"
#include "platform/device/DeviceInfo.h"
#include "shared/json/JsonHelper.h"

namespace velmor {

std::string GoogleInAppPurchManager::base64EncodedPublicKey = Default<base64EncodedPublicKey>("");

void GoogleInAppPurchManager::Init(Report report) {
    purchCallback = std::move(report);
    // Listens before billing is started, so that an early result finds its handler.
    SDKManager::I().AddEvent(Tag, {this, &GoogleInAppPurchManager::OnPurchaseCallBack});
    // Starting again must not list the products twice.
    skus.clear();
    for (const IAPGoodsPtr& goods : IAPDefine::AllGoods) {
        // A product without an id for this channel gives an empty one and is left out.
        if (const std::string sku = goods->GetChannelId(ChannleKey); !sku.empty()) skus.push_back(sku);
    }
    CallBilling("InitGoogleIAP", {base64EncodedPublicKey, JsonHelper::ToJson(skus)});
}

void GoogleInAppPurchManager::Purch(const IAPGoodsPtr& goods) {
    const std::string sku = Require(goods).GetChannelId(ChannleKey);
    CLoger::Log("Purch: Sku:" + sku);
    CallBilling("Pay", {sku});
}

void GoogleInAppPurchManager::OnPurchaseCallBack(int code, const std::optional<std::string>& sku) {
    // One that the table does not sell was paid for all the same, so it goes on, to be kept aside.
    if (code == 1 && sku) purchCallback(true, *sku, "");
}

void GoogleInAppPurchManager::CallBilling(const std::string& method, const BridgeArguments& arguments) {
    if (!DeviceInfo::Current().IsAndroid()) return;
    // Opened by the first call and reused by the later ones.
    if (!_buyPluginsItem) _buyPluginsItem = DeviceBridge::Open(ClassName);
    _buyPluginsItem->Call(method, arguments);
}

}  // namespace velmor
