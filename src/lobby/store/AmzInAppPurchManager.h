/*
 * Declares the purchase channel that talks to the store through a device bridge class and keeps
 * its open requests and reported receipts in memory.
 */
#pragma once

#include <set>

#include "lobby/store/IPurchManager.h"
#include "platform/device/DeviceBridge.h"

namespace velmor {

/// The Amazon channel. Within one run, a receipt counts once.
class AmzInAppPurchManager : public IPurchManager {
public:
    // Also selects this channel's product id from the goods.
    static constexpr char ChannleKey[] = "Amazon";
    static constexpr char ClassName[] = "norvix.amziapplugin.AmzIAPMannager";
    static constexpr char Tag[] = "amziap";

    std::string ChannelKey() const override { return ChannleKey; }
    void Init(Report report) override;
    void Purch(const IAPGoodsPtr& goods) override;
    void UpdatePurch() override;
    void CheckGoodsIsPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback) override;
    void AddGoodPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback) override;

private:
    void OnPurchaseCallBack(int code, const std::optional<std::string>& data);
    /// Warns when it is not.
    bool CheckStarted() const;

    // Null until Init has opened the store's class.
    BridgeClassPtr amzIapclass;
    Report purchCallback;
    // Purchases that still wait for an answer, by request id.
    std::map<std::string, std::string> requestIdToSuk;
    std::set<std::string> receiptIds;
};

}  // namespace velmor
