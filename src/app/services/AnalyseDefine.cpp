/*
 * Logs the player in to the backend and passes the game's reports on to AnalyseManager. Init
 * starts a chain of callbacks: TryLogin repeats until a login succeeds or the tries run out,
 * OnLoggedIn stores the channel, and only then are LoginFinish sent and the inviter fetched. The
 * remaining methods are thin wrappers that pick the keys and leave the login check and error
 * reports to AnalyseManager.
 */
#include "app/services/AnalyseDefine.h"

#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/services/AnalyseManager.h"
#include "framework/AppConst.h"
#include "framework/CLoger.h"
#include "framework/MessageManger.h"
#include "shared/collections/CollectionsHelper.h"

namespace velmor {
namespace {

constexpr const char* ApplicationId = "korvel_bingo2022";
constexpr int LoginTries = 3;
constexpr float RetryPause = 1;

void OnLoggedIn() {
    // The callback ignores its flag, so LoginFinish goes out even if storing the channel failed.
    AnalyseManager::I().SetValue("Channel", EnumName(AppConst::Channel), [](bool) {
        CLoger::LogWarning("AnalyseManager conect server successful!");
        MessageManger::SendMessage(ProjectMessage::LoginFinish);
        AnalyseDefine::DoLoginSetData();
    });
}

// Counts down through callbacks instead of a loop: with LoginTries at 3 it logs in at 3, 2 and 1,
// and the call with 0 ends the chain without a message. The lambdas capture by copy because both
// strings must outlive this call.
void TryLogin(const std::string& host, const std::string& uniqueId, int triesLeft) {
    if (triesLeft == 0) return;
    AnalyseManager::I().Login(host, ApplicationId, uniqueId, [=](bool ok) {
        if (ok) return OnLoggedIn();
        AnalyseManager::I().Delay(RetryPause, [=] {
            CLoger::LogWarning("AnalyseManager conect retry!");
            TryLogin(host, uniqueId, triesLeft - 1);
        });
    });
}

}  // namespace

void AnalyseDefine::Init(const std::string& uniqueId) {
    if (AnalyseManager::I().IsLogin()) return;
    // Added before the first try, so that failures of the login itself are logged too.
    AnalyseManager::I().OnRequestFail.Add(&OnRequestFail);
    TryLogin(fmt::format("http://{0}:{1}", AppConst::WebServerIp, AppConst::WebServerPort), uniqueId, LoginTries);
}

void AnalyseDefine::DoLoginSetData() {
    AnalyseManager::I().GetValues({"Inviter"}, [](bool ok, const AnyMap& values) {
        // Checked when the reply arrives rather than before asking, so an inviter set in the
        // meantime is not overwritten. None and empty text both count as having no inviter.
        if (!ok || !PlayerData::r().FromPeople.value_or("").empty()) return;
        PlayerData::w().FromPeople = CollectionsHelper::GetString(values, "Inviter");
    });
}

void AnalyseDefine::OnRequestFail(const AnalyseError& error) {
    CLoger::LogWarning("AnalyseManager error! --> url:" + error.Url + "  send:" + error.Send +
                       "  message:" + error.Message);
}

void AnalyseDefine::UserEnvet(const std::string& key, const std::optional<AnyMap>& data) {
    // An event without data is passed on as an Any without a value.
    AnalyseManager::I().UserEvent(key, data ? Any(*data) : Any());
}

void AnalyseDefine::SendRounderFinish(int level, const std::string& levelName, int cardCount, int bingoCount,
                                      int betCount) {
    UserEnvet("RounderFinish", AnyMap{{"PlayLevel", level},
                                      {"LevelName", levelName},
                                      {"CardCount", cardCount},
                                      {"BingoCount", bingoCount},
                                      {"BetCount", betCount}});
}

void AnalyseDefine::SetUserWealth() {
    const PlayerGD& player = PlayerGD::r();
    AnalyseManager::I().SetValues({{"DiamonCount", player.DiamonCount},
                                   {"CoinCount", player.CoinCount},
                                   {"PowerCount", player.GetPowerCount()},
                                   {"PlayerLevel", player.PlayerLevel},
                                   {"VipLevel", player.VipLevel}});
}

void AnalyseDefine::SetInviter(const std::string& inviter, Callback<void(bool)> action) {
    AnalyseManager::I().SetInviter(inviter, std::move(action));
}

void AnalyseDefine::GetInviteUsers(Callback<void(const std::optional<std::vector<std::string>>&)> action) {
    // The true has the stored list cleared before the ids are handed over, so the action must use
    // them at once: a later call will not bring them again.
    AnalyseManager::I().GetInviteUsers(true, std::move(action));
}

}  // namespace velmor
