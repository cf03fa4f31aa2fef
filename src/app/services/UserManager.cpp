/*
 * Gives a new player a default name and picture, takes over the identity that the server
 * registers, and looks up other players' basic details. A lookup is answered from the cache where
 * possible; otherwise the id joins a short-lived batch and the callback waits under that id.
 * OnGetPlayerBaseInfo later fills the cache and releases the callbacks. The batch and the waiting
 * callbacks are separate: clearing the first leaves the second alone.
 */
#include "app/services/UserManager.h"

#include "app/defines/ProjectMessage.h"
#include "framework/CLoger.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/storage/CacheDataManager.h"
#include "shared/json/JsonHelper.h"
#include "shared/math/RandomHelper.h"
#include "shared/net/MessageItem.h"
#include "shared/objects/FunHelper.h"

namespace velmor {
namespace {

constexpr int NameDigits = 6;
constexpr int BatchFrames = 3;
constexpr int InfoCacheSeconds = 3600;

/// None unless the text is an envelope that reports success and carries something.
template <class T>
std::optional<T> PayloadOf(const std::string& text) {
    // Only a JsonError is turned into an empty result; other exceptions pass through. A reply
    // whose SC is not 1 gives nothing even if it carries a payload.
    try {
        const auto reply = JsonHelper::DecodeJosn<MessageItemOf<std::optional<T>>>(text);
        return reply.SC == 1 ? reply.A : std::nullopt;
    } catch (const JsonError& error) {
        CLoger::LogWarning(std::string("a reply of the game server could not be read: ") + error.what());
        return std::nullopt;
    }
}

// Reading and storing must both build their key here, or BaseInfo would miss what
// OnGetPlayerBaseInfo has cached.
std::string CacheKey(const std::string& gameId) {
    return SampleDataKey::PlayerDetailCahce + gameId;
}

}  // namespace

void UserManager::InitPlayer() {
    if (PlayerData::r().Name.empty()) PlayerData::w().Name = RandomName();
    if (PlayerData::r().HeadPic.empty()) PlayerData::w().HeadPic = RandomHeadPic();
}

std::string UserManager::RandomName() {
    std::string name = "G_";
    // Appends six drawn numbers; draws of 4, 0, 7, 1, 9 and 2 give "G_407192".
    for (int i = 0; i < NameDigits; ++i) name += std::to_string(RandomHelper::Random(0, 10));
    return name;
}

std::string UserManager::RandomGameId() {
    return std::to_string(RandomHelper::Random(100'000, 999'999));
}

// Only builds the values: the name in PlayerData stays as it is.
UserManager::DetailChange UserManager::ChangeName(const std::string& name, const Callback<void(bool)>&) {
    return {PlayerData::r().GameId, NetDefine::ChangeName, name};
}

UserManager::DetailChange UserManager::ChangeHeadPic(const std::string& path, const Callback<void(bool)>&) {
    return {PlayerData::r().GameId, NetDefine::ChangeHeadPic, path};
}

void UserManager::OnRegiserCallback(bool ok, const std::string& text) {
    if (!PlayerData::r().GameId.empty()) return;
    const auto registered = ok ? PayloadOf<PlayerData>(text) : std::nullopt;
    // Only these four fields are taken over; whatever else the reply holds is dropped, and the
    // player's other data stays. A failed or unreadable reply changes nothing, but is still
    // announced below as false.
    if (registered) {
        PlayerData& player = PlayerData::w();
        player.GameId = registered->GameId;
        player.InviteCode = registered->InviteCode;
        player.FromPeople = registered->FromPeople;
        player.Name = registered->Name;
    }
    MessageManger::SendMessage(ProjectMessage::RegistFinish, registered.has_value());
    FunHelper::Try([&] { registerCallback(registered.has_value()); }, &OnException);
}

void UserManager::BaseInfo(const std::string& gameId, InfoCallback callback) {
    const Any cached = CacheDataManager::I().GetCacheObj(CacheKey(gameId));
    // The pointer leads into cached, which therefore has to live until the callback is done. An
    // entry of another type counts as a miss.
    if (const auto* info = cached.Peek<UserBaseInfo>()) {
        FunHelper::Try([&] { callback(*info); }, &OnException);
        return;
    }
    // Only the first id of a batch starts the timer, and later ids join without extending it. Two
    // requests for the same player within the three frames leave one id in the batch but two
    // callbacks waiting.
    if (detailRequesCache.empty()) {
        SchudleManger::I().NextFrame(BatchFrames, {this, [this] { detailRequesCache.clear(); }});
    }
    if (std::ranges::count(detailRequesCache, gameId) == 0) detailRequesCache.push_back(gameId);
    detailCacheCallback[gameId].push_back(std::move(callback));
}

void UserManager::OnGetPlayerBaseInfo(bool, const std::string& text) {
    const auto players = PayloadOf<std::vector<UserBaseInfo>>(text);
    // An unreadable or unsuccessful reply leaves the callbacks waiting, so a later delivery can
    // still answer them.
    if (!players) return;
    for (const UserBaseInfo& info : *players) {
        // Cached before the callbacks run, so one that asks for the same player again can be
        // answered from the cache.
        CacheDataManager::I().Cache(CacheKey(info.GameId), info, InfoCacheSeconds, true);
        const auto waiting = detailCacheCallback.extract(info.GameId);  // a callback may ask again
        if (!waiting) continue;
        // Each callback has its own Try, so that one that throws does not keep the others from
        // their answer.
        for (const InfoCallback& callback : waiting.mapped()) FunHelper::Try([&] { callback(info); }, &OnException);
    }
}

void UserManager::OnException(const std::exception& error) {
    CLoger::LogException(error);
}

}  // namespace velmor
