#pragma once

#include "framework/SingleObject.h"
#include "lobby/store/IPurchManager.h"

namespace velmor {

/// Stands between the buyers and the store channel. A result goes first to the account, then to the buyer.
class InAppPurchManager : public SingleObject<InAppPurchManager> {
public:
    static constexpr char goodsDatasKey[] = "InAppPurchManager_goodsDatasKey";
    /// The purchases that the store reported paid but that could not be delivered, as a JSON list, oldest first.
    static constexpr char undeliveredKey[] = "InAppPurchManager_undelivered";

    using AccountHandler = Callback<void(bool isOk, const IAPGoodsPtr& goods, const std::string& info)>;
    using BuyerCallback = Callback<void(bool isOk, const std::string& info)>;

    /// Without a channel every request is ignored, and nobody is called back.
    void Init(std::shared_ptr<IPurchManager> channel, const std::vector<IAPGoodsPtr>& goods, AccountHandler handler);
    void AddGoods(const std::vector<IAPGoodsPtr>& goods);
    std::string ChannelKey() const;

    /// The callback hears of every result for the product, until a later buyer's takes its place.
    void Purch(const IAPGoodsPtr& goods, BuyerCallback callback);
    void Purch(const IAPGoodsPtr& goods, std::string purchData, BuyerCallback callback);
    void PurchCallback(bool isOk, const std::string& channelGoodsId, const std::string& info);

    void CheckGoodIsPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback);
    void AddGoodPurch(const IAPGoodsPtr& goods, Callback<void(bool)> callback);

    std::shared_ptr<IPurchManager> PurchManager;

private:
    void OnFocusChanged(bool hasFocus) override;
    void SendChargeRecoder(const IAPGoods& goods) const;
    void LoadPurchDatas();
    void SavePurchDatas() const;

    AccountHandler purchCallback;
    std::map<std::string, BuyerCallback> purchCallBacks;   // by game id
    std::map<std::string, IAPGoodsPtr> channelGoods;       // by store id
    OrderedMap<std::string, std::string> goodsPurchDatas;  // by store id
};

}  // namespace velmor
