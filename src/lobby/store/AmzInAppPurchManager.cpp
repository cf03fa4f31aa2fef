/*
 * Passes purchases to the store's device class and turns its JSON answers into reports. Purch
 * notes which product each request id stands for, and OnPurchaseCallBack uses that to name the
 * product when the answer arrives. Ownership checks and records go to the web service instead,
 * keyed by device address, product and package.
 */
#include "lobby/store/AmzInAppPurchManager.h"

#include "app/services/SDKManager.h"
#include "framework/CLoger.h"
#include "framework/SchudleManger.h"
#include "framework/net/WWWResouceMannager.h"
#include "platform/device/DeviceInfo.h"
#include "shared/json/JsonHelper.h"

namespace velmor {
namespace {

// One answer of the store; the field names are the ones read from its JSON.
struct StoreAnswer {
    std::string requestId;
    std::string receiptId;
    std::string suk;
    int code = 0;
};
DESCRIBE_RECORD(StoreAnswer, (), requestId, receiptId, suk, code)

std::optional<StoreAnswer> ReadAnswer(const std::string& json) {
    try {
        const Any value = JsonText::Parse(json);
        if (value.HasValue()) return JsonHelper::FromValue<StoreAnswer>(value);
    } catch (const std::exception& e) {
        CLoger::LogWarning(std::string("The store's answer cannot be read: ") + e.what());
    }
    return std::nullopt;
}

}  // namespace

void AmzInAppPurchManager::Init(Report report) {
    purchCallback = std::move(report);
    try {
        // Listens before the store is opened, so that an answer given during its Init is not
        // missed.
        SDKManager::I().AddEvent(Tag, {this, &AmzInAppPurchManager::OnPurchaseCallBack});
        // If this throws, amzIapclass stays null, and later purchases and updates end at
        // CheckStarted with a warning.
        amzIapclass = DeviceBridge::Open(ClassName);
        amzIapclass->Call("Init");
        CLoger::LogWarning(std::string(ClassName) + " is init finish");
        SchudleManger::I().Schudle({this, &AmzInAppPurchManager::UpdatePurch}, 1);
    } catch (const std::exception& e) {
        CLoger::LogException(e);  // a device without this store
    }
}

void AmzInAppPurchManager::Purch(const IAPGoodsPtr& goods) {
    if (!goods || !CheckStarted()) return;
    const std::string suk = goods->GetChannelId(ChannleKey);
    // The store returns the id of the request, which its answer will carry again.
    requestIdToSuk[amzIapclass->Call("Purchas", {suk}).ToString()] = suk;
}

void AmzInAppPurchManager::UpdatePurch() {
    if (CheckStarted()) amzIapclass->Call("UpdatePurchas");
}

void AmzInAppPurchManager::CheckGoodsIsPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback) {
    WWWResouceMannager::I().CheckGoodsIsPurch(SDKManager::I().GetMacAddr(), Require(goods).GetChannelId(ChannleKey),
                                              DeviceInfo::Current().packageId, std::move(callback));
}

void AmzInAppPurchManager::AddGoodPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback) {
    WWWResouceMannager::I().AddGoodsPurch(SDKManager::I().GetMacAddr(), Require(goods).GetChannelId(ChannleKey),
                                          DeviceInfo::Current().packageId, std::move(callback));
}

void AmzInAppPurchManager::OnPurchaseCallBack(int, const std::optional<std::string>& data) {
    auto answer = data ? ReadAnswer(*data) : std::nullopt;
    if (!answer) return;
    // Extracting also removes the entry, so a request is matched once. An answer to no known
    // request keeps the suk it came with.
    if (auto request = requestIdToSuk.extract(answer->requestId)) answer->suk = request.mapped();
    // Any code but 1 and 2 is a failure, including the 0 that a missing code would leave. Its
    // receipt is not recorded.
    if (answer->code != 1 && answer->code != 2) {
        purchCallback(false, answer->suk, "amazon channel buy error:" + answer->suk);
    } else if (receiptIds.insert(answer->receiptId).second) {
        purchCallback(true, answer->suk, "");
    }
}

bool AmzInAppPurchManager::CheckStarted() const {
    if (!amzIapclass) CLoger::LogWarning("AmzInAppPurchManager not init!");
    return amzIapclass != nullptr;
}

}  // namespace velmor
