/*
 * Keeps a product's id, price and extra data for each store channel in one map. The constructors
 * fill the map; the getters and setters work only on channels already in it.
 */
#include "lobby/store/IAPGoods.h"

namespace velmor {

IAPGoods::IAPGoods(std::string gameId) : GameId(std::move(gameId)) {
    // Every product has this entry, with its game id as the store id and a price of 0 until one is
    // set, so the SetPrice calls in the other constructors find it.
    ChannelInfos[DefaultChannel] = {GameId};
}

IAPGoods::IAPGoods(std::string gameId, int price, const Ids& channels) : IAPGoods(std::move(gameId)) {
    for (const auto& channel : channels) ChannelInfos[channel->A] = {channel->B};
    SetPrice(price, DefaultChannel);
}

IAPGoods::IAPGoods(std::string gameId, int price, const PricedIds& channels) : IAPGoods(std::move(gameId)) {
    for (const auto& channel : channels) ChannelInfos[channel->A] = {channel->B, channel->C};
    SetPrice(price, DefaultChannel);
}

std::string IAPGoods::GetChannelId(const std::string& channel) const {
    return ChannelInfos.contains(channel) ? ChannelInfos.at(channel).ChannelId : "";
}

int IAPGoods::GetPrice(const std::string& channel) const {
    return ChannelInfos.contains(channel) ? ChannelInfos.at(channel).Price : -1;
}

void IAPGoods::SetPrice(int price, const std::string& channel) {
    // Tested first because the index operator would add the channel, and the product would then
    // seem to be sold there.
    if (ChannelInfos.contains(channel)) ChannelInfos[channel].Price = price;
}

void IAPGoods::SetOtherData(const std::string& channel, const AnyMap& data) {
    for (const auto& [key, value] : data) SetOtherData(key, value, channel);
}

void IAPGoods::SetOtherData(const std::string& key, Any value, const std::string& channel) {
    if (ChannelInfos.contains(channel)) ChannelInfos[channel].OtherInfos[key] = std::move(value);
}

}  // namespace velmor
