#pragma once

#include <map>

#include "shared/collections/AnyMap.h"
#include "shared/core/Callback.h"
#include "shared/objects/HandlerTable.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

class Texture;
struct UserBaseInfo;

/// Chooses the account to open, and logs the player in on the game server.
class LoginManager : public SingleSysObj<LoginManager> {
public:
    /// A login calls it only when it fails.
    using LoginCallback = Callback<void(bool ok, const std::string& message)>;
    using Done = Callback<void(bool ok)>;

    static HandlerTable<LoginManager> Handlers();

    /// Opens the account of the last login, or the guest's.
    void OutInit();
    /// Replaces that account's folder by a copy of the guest's. Nothing changes unless the copy can be made.
    void DoDataCopy(const std::string& targetId);
    void LogoutFB(Done = {});

    void DoGustLogin(LoginCallback callback);
    /// False, doing nothing, unless the last login was a social account's.
    bool DoCheckAutoLogin(LoginCallback callback);
    void SendLoginMessage(const std::string& uniqueId, const std::string& gameId, std::int64_t dataVersion);
    void OnReciveLoginMessage(int code, const std::string& text);
    void DoOtherInit();

    /// Gives the name under which the server, and the local cache, keep the picture.
    void UpLoadHeadPicToMyServer(const Texture& texture, Callback<void(bool ok, const std::string& md5)> callback);

    // The protocol has no messages for registering and syncing: these answer only when an id is missing.
    void SendReisterMessage(int /*userType*/, const std::string& /*uniqueId*/, const std::string& /*name*/,
                            const std::string& /*headPic*/, const std::string& /*email*/) {}
    void CheckSyncData(Done syncCallback);
    void SyncPlayerData(int direction, const std::map<std::string, std::string>& userData = {});
    void Do_S2C_Aync(Done callback);
    void Do_C2S_Aync(Done callback);
    void GetServerPalyerDataVersion(Callback<void(bool ok, std::int64_t version)> callback);
    bool StartCheckSyncFinish() const { return _startCheckSyncFinish; }

    // No social network stands behind these.
    void FBLogin(LoginCallback callback) { loginCallback = std::move(callback); }
    void DoSampleFBLogin(int code, const AnyMap& reply);
    void OnFBLoginClick() {}
    void GetUserInfo() {}
    void DoConnectFacebook(const UserBaseInfo&, LoginCallback) {}

protected:
    void Init() override;

private:
    /// Connects and checks the app's version, then runs `login`.
    void ConnectThen(Action login);

    LoginCallback loginCallback;
    bool _startCheckSyncFinish = false;
};

}  // namespace velmor
