#pragma once

#include <map>

#include "app/defines/ClientServerCodes.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "shared/core/Callback.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// All that is known of another player.
struct DetailItem {
    std::optional<PlayerData> Pd;
    std::optional<PlayerGD> Gd;
};
DESCRIBE_RECORD(DetailItem, (), Pd, Gd)

/// Supplies the player's default identity, and looks up the names and pictures of other players.
class UserManager : public SingleSysObj<UserManager> {
public:
    using InfoCallback = Callback<void(const UserBaseInfo&)>;
    /// The game id, which of its details changes, and the new value.
    using DetailChange = CTuple<std::string, int, std::string>;

    /// Fills in a missing name or head picture.
    void InitPlayer();
    static std::string RandomName();
    static std::string RandomHeadPic() { return "01"; }
    static std::string RandomGameId();

    /// The game server has no message for these two: they give the request's values, and never call back.
    DetailChange ChangeName(const std::string& name, const Callback<void(bool)>& callback = {});
    DetailChange ChangeHeadPic(const std::string& path, const Callback<void(bool)>& callback = {});
    /// Ignored for a player who already has a game id.
    void OnRegiserCallback(bool ok, const std::string& text);

    /// Answers at once from the cache, or else when a delivery brings that player.
    void BaseInfo(const std::string& gameId, InfoCallback callback);
    void OnGetPlayerBaseInfo(bool ok, const std::string& text);

    Callback<void(bool)> registerCallback;
    /// The ids asked for within the last few frames, each once.
    std::vector<std::string> detailRequesCache;

private:
    static void OnException(const std::exception& error);

    std::map<std::string, std::vector<InfoCallback>> detailCacheCallback;
};

}  // namespace velmor
