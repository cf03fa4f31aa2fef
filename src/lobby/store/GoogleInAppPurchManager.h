#pragma once

#include "lobby/store/IPurchManager.h"
#include "platform/device/DeviceBridge.h"

namespace velmor {

/// The Google channel. It reports successes only.
class GoogleInAppPurchManager : public IPurchManager {
public:
    static constexpr char ChannleKey[] = "Google";
    static constexpr char ClassName[] = "com.pelcrest.billing.BillingChannel";
    static constexpr char Tag[] = "googleIap";
    static std::string base64EncodedPublicKey;

    std::string ChannelKey() const override { return ChannleKey; }
    void Init(Report report) override;
    void Purch(const IAPGoodsPtr& goods) override;
    void TryQueryPurchasesInApp() { CallBilling("TryQueryPurchasesInApp"); }

private:
    void OnPurchaseCallBack(int code, const std::optional<std::string>& sku);
    /// Does nothing where there is no billing class, which is off Android.
    void CallBilling(const std::string& method, const BridgeArguments& arguments = {});

    Report purchCallback;
    std::vector<std::string> skus;
    BridgeClassPtr _buyPluginsItem;
};

}  // namespace velmor
