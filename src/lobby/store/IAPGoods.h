#pragma once

#include <map>
#include <memory>
#include <optional>

#include "shared/collections/AnyMap.h"
#include "shared/collections/CTuple.h"

namespace velmor {

/// One product as one store channel knows it.
struct IAPGoodsInfos {
    std::string ChannelId;
    /// In US cents.
    int Price = 0;
    std::map<std::string, Any> OtherInfos{};
};

/// A product that is sold for money. Products are shared, and compared as objects.
class IAPGoods {
public:
    static constexpr char DefaultChannel[] = "DefaultChannel";

    /// The channel's key, its id for the product, and perhaps its price.
    using Ids = std::vector<CTuple<std::string, std::string>>;
    using PricedIds = std::vector<CTuple<std::string, std::string, int>>;

    explicit IAPGoods(std::string gameId);
    IAPGoods(std::string gameId, const Ids& channels) : IAPGoods(std::move(gameId), 0, channels) {}
    IAPGoods(std::string gameId, int price, const Ids& channels);
    IAPGoods(std::string gameId, const PricedIds& channels) : IAPGoods(std::move(gameId), 0, channels) {}
    IAPGoods(std::string gameId, int price, const PricedIds& channels);

    /// For a channel that does not sell the product these give "" and -1, and the setters do nothing.
    std::string GetChannelId(const std::string& channel) const;
    int GetPrice(const std::string& channel) const;
    void SetPrice(int price, const std::string& channel);
    void SetOtherData(const std::string& channel, const AnyMap& data);
    void SetOtherData(const std::string& key, Any value, const std::string& channel);

    template <class T>
    std::optional<T> GetOtherData(const std::string& key, const std::string& channel) const {
        if (!ChannelInfos.contains(channel)) return std::nullopt;
        const auto& data = ChannelInfos.at(channel).OtherInfos;
        return data.contains(key) ? std::optional(data.at(key).As<T>()) : std::nullopt;
    }

    std::string GameId;
    std::map<std::string, IAPGoodsInfos> ChannelInfos;
    /// Travels with a pending purchase, also across a restart.
    std::string PurchData;
};
using IAPGoodsPtr = std::shared_ptr<IAPGoods>;

}  // namespace velmor
