#pragma once

#include "lobby/store/IAPGoods.h"
#include "shared/core/Callback.h"

namespace velmor {

/// A store channel: the game's side of one app store.
class IPurchManager : public Object {
public:
    using Report = Callback<void(bool isOk, const std::string& channelGoodsId, const std::string& info)>;

    /// The key of this channel's entry in each product.
    virtual std::string ChannelKey() const = 0;
    virtual void Init(Report report) = 0;
    virtual void Purch(const IAPGoodsPtr& goods) = 0;
    /// Asks the store to report the purchases that are still open.
    virtual void UpdatePurch() {}
    virtual void CheckGoodsIsPurch(const IAPGoodsPtr&, Callback<void(bool)>) {}
    virtual void AddGoodPurch(const IAPGoodsPtr&, Callback<void(bool)>) {}
};

}  // namespace velmor
