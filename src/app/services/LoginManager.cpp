/*
 * Opens an account's data and logs it in over the game connection. DoGustLogin and
 * DoCheckAutoLogin both keep their callback in loginCallback, connect through ConnectThen and send
 * the login message. The reply comes back separately, through Handlers, to OnReciveLoginMessage,
 * so the callback has to wait in that one member and a newer login replaces it. An accepted reply
 * updates PlayerData and PlayerGD, saves the login and asks for the config files. The rest copies
 * account folders, uploads head pictures and chooses a sync direction.
 */
#include "app/services/LoginManager.h"

#include "app/defines/ClientServerCodes.h"
#include "app/defines/ProjectDefine.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/services/LoginSaveInfo.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "app/services/UserManager.h"
#include "framework/LogFailure.h"
#include "framework/net/NetworkManager.h"
#include "framework/net/WWWResouceMannager.h"
#include "framework/storage/AccountDataManager.h"
#include "platform/device/SafeFile.h"
#include "shared/json/JsonHelper.h"
#include "shared/net/MessageItem.h"
#include "ui/tips/TipUIManagerCtrl.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// The record with the members that the server sent; those that it left out, or sent as null, stay as they are.
template <class Record>
Record Updated(Record record, const Any& sent) {
    if (!sent.HasValue()) return record;
    AnyMap present;
    for (const auto& [name, value] : sent.As<AnyMap>()) {
        // Nulls are dropped so that they cannot overwrite: a Name sent with a HeadPic of null
        // changes the name and keeps the picture.
        if (value.HasValue()) present.emplace(name, value);
    }
    JsonMapping::Read(Any(present), record);
    return record;
}

void WarnOfReply(const std::exception& error) {
    CLoger::LogWarning(std::string("the login reply could not be read: ") + error.what());
}

/// What the server sends is not ours to get right, so a reply that cannot be read is only a refusal.
bool ReadLoginReply(const std::string& text, PlayerData& identity, PlayerGD& progress) {
    // Identity may already be changed when progress turns out to be unreadable, so callers pass
    // copies and use them only after true.
    try {
        const auto reply = JsonHelper::DecodeJosn<MessageItemOf<Any, Any>>(text);
        if (reply.SC != NetMsgState::Success) return false;
        identity = Updated(identity, reply.A);
        progress = Updated(progress, reply.B);
        return true;
    } catch (const JsonError& error) {
        WarnOfReply(error);
    } catch (const InvalidCastError& error) {  // a member that is no record
        WarnOfReply(error);
    }
    return false;
}

void RefuseWithoutIds(const LoginManager::Done& callback) {
    if (PlayerData::r().GameId.empty() || PlayerData::r().UniqueId.empty()) Guarded([&] { callback(false); });
}

}  // namespace

HandlerTable<LoginManager> LoginManager::Handlers() {
    return {{&LoginManager::OnReciveLoginMessage, NetMsgHandlerAttribute(NetMessage::Login)}};
}

void LoginManager::Init() {
    SingleSysObj::Init();
    NetworkManager::AddEvent(this);
}

void LoginManager::OutInit() {
    // Without a saved login, or with an id that is not valid as an account, the guest's account is
    // opened.
    const std::optional<LoginSaveInfo> last = LoginSaveInfo::Get();
    PDM::ChangeAccount(last && AccountDataManager::IsValidAccountId(last->UniqueId) ? last->UniqueId
                                                                                    : ProjectDefine::GuestId);
}

void LoginManager::DoDataCopy(const std::string& targetId) {
    const fs::path accounts = AccountDataManager::AccountDataDir();
    // The id becomes part of a path that is deleted below, so it has to be checked before anything
    // else happens.
    if (!AccountDataManager::IsValidAccountId(targetId) || targetId == ProjectDefine::GuestId) return;
    // Without guest data there is nothing to copy, and the target keeps what it has.
    if (!fs::is_directory(accounts / ProjectDefine::GuestId)) return;
    // Outside the accounts' folder, where it could be taken for one.
    const fs::path draft = accounts.parent_path().string() + ".copy";
    LogFailure([&] {
        // Removes what an interrupted copy may have left, as copying onto existing files fails.
        // With accounts in data/acc the draft is data.copy.
        fs::remove_all(draft);
        fs::copy(accounts / ProjectDefine::GuestId, draft, fs::copy_options::recursive);
        // The old folder goes only after the copy is complete, so a copy that fails leaves it
        // whole. It must go before the rename, which cannot replace a folder that has files in it.
        fs::remove_all(accounts / targetId);
        fs::rename(draft, accounts / targetId);
    });
}

void LoginManager::LogoutFB(Done) {
    // The account changes first, so that the GameId cleared next is the guest's and not that of
    // the account being left. With it empty, the next guest login takes the registering branch.
    PDM::ChangeAccount(ProjectDefine::GuestId);
    PlayerData::w().GameId = "";
    LoginSaveInfo::Save();
    TipUIManagerCtrl::I()->ShowLoading(true, {}, 10);
}

void LoginManager::DoSampleFBLogin(int, const AnyMap&) {
    TipUIManagerCtrl::I()->ShowLoading(true, {}, 10);
}

void LoginManager::DoGustLogin(LoginCallback callback) {
    loginCallback = std::move(callback);
    const std::string uniqueId = SDKManager::I().GetMacAddr();
    // Filled in only when empty, so a returning guest keeps the same name and picture.
    if (PlayerData::r().Name.empty()) PlayerData::w().Name = UserManager::RandomName();
    if (PlayerData::r().HeadPic.empty()) PlayerData::w().HeadPic = UserManager::RandomHeadPic();
    // The player is read once the connection stands, not now, so the message carries the id and
    // version of that moment. Only a guest with a GameId can log in; one without goes to
    // registration.
    ConnectThen({this, [this, uniqueId] {
                     const PlayerData& player = PlayerData::r();
                     if (!player.GameId.empty())
                         return SendLoginMessage(uniqueId, player.GameId, PlayerGD::r().Version);
                     SendReisterMessage(NetDefine::GuestUserType, uniqueId, player.Name, player.HeadPic, "");
                 }});
}

bool LoginManager::DoCheckAutoLogin(LoginCallback callback) {
    loginCallback = std::move(callback);
    const std::optional<LoginSaveInfo> last = LoginSaveInfo::Get();
    // Both ids are needed for the message, and a guest's last login does not count.
    if (!last || last->GameId.empty() || last->UniqueId.empty() || last->UserType != NetDefine::FBUserType)
        return false;
    // Captures last by copy, because the connection is answered after this method may have
    // returned.
    ConnectThen({this, [this, last] { SendLoginMessage(last->UniqueId, last->GameId, PlayerGD::r().Version); }});
    return true;
}

void LoginManager::ConnectThen(Action login) {
    const auto onConnect = [this, login](bool connected) {
        if (!connected) return loginCallback(false, "");
        // The lambda takes any arguments and ignores them: login runs whenever CheckVesion calls
        // back.
        PCF::CheckVesion([login](auto&&...) { login(); });
    };
    NetworkManager::I().SendConnect({this, onConnect}, true);
}

void LoginManager::SendLoginMessage(const std::string& uniqueId, const std::string& gameId, std::int64_t dataVersion) {
    const AnyMap message{{"UniqueId", uniqueId}, {"GameId", gameId}, {"Version", dataVersion}};
    NetworkManager::I().SendStringMessage(NetMessage::Login, JsonHelper::ToJson(message));
}

// g++ 12 at -O2 loses track of whether the optional members of the decoded record hold a vector, and warns that
// their destruction may read uninitialised pointers; the optional's own flag guards that destruction.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void LoginManager::OnReciveLoginMessage(int, const std::string& text) {
    // Starts from copies of the current records, so that members missing from the reply keep their
    // present values.
    PlayerData identity = PlayerData::r();
    PlayerGD progress = PlayerGD::r();
    bool accepted = false;
    // Both records are decoded before either changes, so a reply that is wrong halfway changes nothing.
    LogFailure([&] { accepted = ReadLoginReply(text, identity, progress); });
    // Accepted is still false if decoding threw, so refusals and unreadable replies end here
    // alike.
    if (!accepted) return loginCallback(false, "Login error!");
    PlayerData::w() = identity;
    PlayerGD::w() = progress;
    // Comes after both assignments, because it corrects the install time that has just been
    // received and then saves the login.
    DoOtherInit();
    NetworkManager::I().SendStringMessage(NetMessage::GetConfigFiles, "");
}
#pragma GCC diagnostic pop

void LoginManager::DoOtherInit() {
    // A reference into the record, so the assignment below changes the player's data itself. The
    // clock reading stays and is only marked as UTC: 08:30 remains 08:30 and is not shifted by a
    // time zone. Fractions of a second are dropped.
    DateTime& time = PlayerGD::w().InstallTime;
    time =
        DateTime(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), DateTimeKind::Utc);
    LoginSaveInfo::Save();
}

void LoginManager::UpLoadHeadPicToMyServer(const Texture& texture, Callback<void(bool, const std::string&)> callback) {
    // Encoded once, so the cache holds exactly the bytes that were uploaded. The callback keeps
    // its own copy of them and does not need the texture.
    const Bytes jpg = texture.Pixels().EncodeJpg();
    WWWResouceMannager::I().UpLoadPic(ProjectDefine::UploadHeadPicUrl(), jpg,
                                      [jpg, callback](bool ok, const std::string& md5) {
                                          // The server's text becomes a file name.
                                          if (!ok || !PCF::IsPictureName(md5)) return callback(false, "");
                                          // Written before the callback runs, so the receiver can
                                          // already load the picture from the cache by its name.
                                          SafeFile::Replace(ProjectDefine::HeadPicLocalCacheDir() + md5 + ".jpg", jpg);
                                          callback(true, md5);
                                      });
}

void LoginManager::CheckSyncData(Done syncCallback) {
    // Wraps the caller's callback so that the flag is set first, and StartCheckSyncFinish is
    // already true inside it.
    const Done done{this, [this, syncCallback](bool ok) {
                        _startCheckSyncFinish = true;
                        syncCallback(ok);
                    }};
    // A player without a GameId has nothing on the server to compare with, which counts as
    // success.
    if (PlayerData::r().GameId.empty()) return done(true);
    GetServerPalyerDataVersion({this, [this, done](bool ok, std::int64_t serverVersion) {
                                    if (!ok || serverVersion == PlayerGD::r().Version) return;
                                    // The higher version wins: server 7 against local 5 fetches,
                                    // server 5 against local 7 sends. The local version is read
                                    // when the answer arrives, so changes made meanwhile count.
                                    serverVersion > PlayerGD::r().Version ? Do_S2C_Aync(done) : Do_C2S_Aync(done);
                                }});
}

void LoginManager::SyncPlayerData(int direction, const std::map<std::string, std::string>&) {
    // A direction that matches neither constant does nothing.
    if (direction == NetDefine::DataSyncDir_C_S) Do_C2S_Aync(nullptr);
    if (direction == NetDefine::DataSyncDir_S_C) Do_S2C_Aync(nullptr);
}

void LoginManager::Do_S2C_Aync(Done callback) {
    RefuseWithoutIds(callback);
}

void LoginManager::Do_C2S_Aync(Done callback) {
    RefuseWithoutIds(callback);
}

void LoginManager::GetServerPalyerDataVersion(Callback<void(bool, std::int64_t)> callback) {
    if (PlayerData::r().UniqueId.empty()) callback(false, 0);
}

}  // namespace velmor
