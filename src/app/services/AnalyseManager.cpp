/*
 * Turns each operation into a JSON POST and its reply into a callback. Requests all pass through
 * DoTextRequest, which reports a failure to OnRequestFail and then answers with no payload. A
 * login takes two requests: Register yields the user's id, and a "Login" event confirms it; only
 * then is _isLogin set, which CheckLogin asks for in most other operations. The heartbeat and
 * Delay run as routines on runer, so Init must come before them.
 */
#include "app/services/AnalyseManager.h"

#include "app/services/AnalyseMessages.h"
#include "platform/net/Http.h"
#include "shared/collections/CollectionsHelper.h"
#include "shared/core/Guard.h"
#include "shared/json/JsonHelper.h"

namespace velmor {
namespace {

namespace Messages = AnalyseLib::Messages;
using Envelope = MessageItemOf<Any>;

constexpr float HeartBeatInterval = 60;
constexpr const char* InviteUsersKey = "InviteUsers";

/// What a server sends is not ours to get right, so text that does not decode is only a failed request.
template <class T>
std::optional<T> TryDecode(const std::string& text) {
    // Only JsonError becomes none; other exceptions pass through to the caller.
    try {
        return JsonHelper::DecodeJosn<std::optional<T>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Both parameters are taken by value, since a routine keeps its own copies of them across the
// wait, while references could dangle.
Routine CallAfter(float seconds, Action action) {
    co_await WaitSeconds{seconds};
    action();
}

}  // namespace

void AnalyseManager::Init() {
    SingleSysObj::Init();
    runer = AnalyseRuner::I();
}

void AnalyseManager::Login(const std::string& host, const std::string& appId, const std::string& uniqueId, Done done) {
    const auto onRegistered = [=, this](const std::optional<AnyMap>& payload) {
        // A failed registration leaves the stored ids and the login state as they were.
        if (!payload) return done(false);
        _host = host;
        _appId = appId;
        _uniqueId = uniqueId;
        _userId = CollectionsHelper::GetString(*payload, "UserId");
        _inviteCode = CollectionsHelper::GetString(*payload, "InviteCode");
        // The fields above must be set first, because InnerUserEvent builds its address and
        // request from them. It is called directly, as UserEvent would refuse while _isLogin is
        // still false. FinishLogin runs before done, so that the caller can already send requests
        // from its callback.
        InnerUserEvent("Login", std::nullopt, {this, [this, done](bool ok) {
                                                   FinishLogin(ok);
                                                   done(ok);
                                               }});
    };
    const Messages::Register request{appId, uniqueId, {"UserId", "InviteCode"}};
    // Uses the parameter host, as _host is only filled once registration succeeds.
    DoTextRequest(host + "/api/UserData/Register", JsonHelper::ToJson(request), {this, onRegistered}, "Login error!");
}

void AnalyseManager::FinishLogin(bool isLogin) {
    _isLogin = isLogin;
    if (!isLogin) return ClearnInfo();
    // A second login would otherwise leave two heartbeats running.
    if (heartBetCorontine) heartBetCorontine->Stop();
    heartBetCorontine = runer->StartRoutine(SendHearbetBody());
}

// The optional ids become empty texts, not none, so after a failed login UserId() still holds a
// value.
void AnalyseManager::ClearnInfo() {
    _host = _uniqueId = "";
    _appId = _userId = _inviteCode = "";
}

Routine AnalyseManager::SendHearbetBody() {
    for (;;) {
        co_await WaitSeconds{HeartBeatInterval};
        // Tested after the wait, since the login may have been lost during it. The first beat
        // comes 60 seconds after the login, and the next wait starts without waiting for the
        // reply.
        if (!_isLogin) co_return;
        UserEvent("HeartBeat", {}, {this, &AnalyseManager::OnHeartBeatSent});
    }
}

void AnalyseManager::OnHeartBeatSent(bool ok) {
    // A failed beat announces the login again, once, and the result of that is not looked at; the
    // next beat is the next chance. Testing _isLogin avoids a needless "no login!" report.
    if (!ok && _isLogin) UserEvent("Login", {});
}

void AnalyseManager::UserEvent(const std::string& key, const Any& data, Done done) {
    if (!CheckLogin()) return done(false);
    InnerUserEvent(key, JsonHelper::ToJson(data), std::move(done));
}

void AnalyseManager::SetInviter(const std::string& inviter, Done done) {
    InnerUserEvent("SetInviter", JsonHelper::ToJson(STuple<std::string>{inviter}), std::move(done));
}

// The data is already JSON text and travels as a string inside the request, so it is encoded
// twice.
void AnalyseManager::InnerUserEvent(const std::string& key, std::optional<std::string> data, Done done) {
    const Messages::UserEvent request{{_appId, _userId}, key, std::move(data)};
    CommonRequestTextIsOk(_host + "/api/UserEvent/", JsonHelper::ToJson(request), std::move(done));
}

void AnalyseManager::GetInviteUsers(bool isClarn, Callback<void(const UserIds&)> done) {
    // The stored value is itself the JSON text of a list. The flag is ignored because a failed
    // read and a missing key both arrive as no text.
    const auto onRead = [=, this](bool, const std::optional<std::string>& text) {
        const UserIds users = TryDecode<std::vector<std::string>>(text.value_or(""));
        if (!users || !isClarn) return done(users);
        // Ids that are still stored would be reported, and rewarded, a second time.
        SetValue(InviteUsersKey, "", [done, users](bool cleared) { done(cleared ? users : std::nullopt); });
    };
    GetValue<std::string>(InviteUsersKey, {this, onRead});
}

void AnalyseManager::SetValue(const std::string& key, const Any& value, Done done) {
    if (!CheckLogin()) return done(false);
    const Messages::KVMessage request{{_appId, _userId}, key, value};
    CommonRequestTextIsOk(_host + "/api/UserData/SetValue", JsonHelper::ToJson(request), std::move(done));
}

void AnalyseManager::SetValues(const AnyMap& data, Done done) {
    if (!CheckLogin()) return done(false);
    const Messages::KVSMessage request{{_appId, _userId}, JsonHelper::ToJson(data)};
    CommonRequestTextIsOk(_host + "/api/UserData/SetValues", JsonHelper::ToJson(request), std::move(done));
}

void AnalyseManager::GetAnyValue(const std::string& key, Callback<void(bool, const Any&)> done) {
    if (!CheckLogin()) return done(false, {});
    const Messages::KeyMessage request{{_appId, _userId}, key};
    DoTextRequest(_host + "/api/UserData/GetValue", JsonHelper::ToJson(request),
                  [key, done](const std::optional<AnyMap>& payload) {
                      // The flag tells whether the request succeeded, not whether the key exists:
                      // a good reply without the key gives true and an Any without a value.
                      done(payload.has_value(), payload && payload->contains(key) ? payload->at(key) : Any());
                  });
}

void AnalyseManager::GetValues(const std::vector<std::string>& keys, Callback<void(bool, const AnyMap&)> done) {
    if (!CheckLogin()) return done(false, {});
    const Messages::KeysMessage request{{_appId, _userId}, keys};
    DoTextRequest(
        _host + "/api/UserData/GetValues", JsonHelper::ToJson(request),
        [done](const std::optional<AnyMap>& payload) { done(payload.has_value(), payload.value_or(AnyMap())); });
}

void AnalyseManager::Delay(float time, Action done) {
    runer->StartRoutine(CallAfter(time, std::move(done)));
}

void AnalyseManager::CommonRequestTextIsOk(const std::string& url, const std::string& send, Done done) {
    DoTextRequest(url, send, [done](const std::optional<AnyMap>& payload) { done(payload.has_value()); });
}

void AnalyseManager::DoTextRequest(const std::string& url, const std::string& send, Reply reply,
                                   std::optional<std::string> transportError) {
    // Captures copies of the url and the sent text, which the error report needs after this call
    // has returned.
    const auto judge = [=, this](const HttpResponse& response) {
        const bool arrived = response.status == 200 && response.Succeeded();
        const std::optional<Envelope> envelope = arrived ? TryDecode<Envelope>(response.Text()) : std::nullopt;
        // A success whose payload is not a table still answers with an empty table, because
        // callers take none for failure.
        if (MessageExtension::IsOk(envelope))
            return reply(envelope->A.Is<AnyMap>() ? envelope->A.As<AnyMap>() : AnyMap());
        // If the reply arrived, the message is the server's own: without error text, a code of 7
        // gives "Error Code:7", and a reply that did not decode gives an empty message.
        Report({url, send, arrived ? MessageExtension::ErrorInfo(envelope) : transportError.value_or(response.error)});
        reply(std::nullopt);
    };
    Http::Send(HttpRequest::Post(url, send, "application/json;charset=utf-8"), {this, judge});
}

bool AnalyseManager::CheckLogin() {
    if (!_isLogin) Report(AnalyseError::NoLogin());
    return _isLogin;
}

void AnalyseManager::Report(const AnalyseError& error) {
    Guarded([&] { OnRequestFail(error); });
}

}  // namespace velmor
