#pragma once

#include <optional>

#include "app/services/AnalyseRuner.h"
#include "shared/collections/AnyMap.h"
#include "shared/collections/Convert.h"
#include "shared/core/Event.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

struct AnalyseError {
    static AnalyseError NoLogin() { return {"", "", "no login!"}; }

    std::string Url;
    /// The JSON text of the request.
    std::string Send;
    std::string Message;
};

/// The client of the backend service: a login, named events, and a small key/value store for each user.
/// Each operation calls its last argument once: inside the call for "no login!", otherwise in a later frame.
class AnalyseManager : public SingleSysObj<AnalyseManager> {
public:
    using Done = Callback<void(bool ok)>;
    using UserIds = std::optional<std::vector<std::string>>;

    /// `host` is scheme, host and port. A success starts the heartbeat.
    void Login(const std::string& host, const std::string& appId, const std::string& uniqueId, Done done = {});
    void UserEvent(const std::string& key, const Any& data, Done done = {});
    /// Unlike the others, it does not ask for a login first.
    void SetInviter(const std::string& inviter, Done done = {});
    /// None when there are none, or when they could not be read or cleared; then a later call brings them.
    void GetInviteUsers(bool isClarn, Callback<void(const UserIds&)> done);

    void SetValue(const std::string& key, const Any& value, Done done = {});
    void SetValues(const AnyMap& data, Done done = {});
    void GetValues(const std::vector<std::string>& keys, Callback<void(bool ok, const AnyMap& values)> done);
    /// `T` is a text, flag or number. The value is none when the key is missing.
    template <class T>
    void GetValue(const std::string& key, Callback<void(bool ok, const std::optional<T>& value)> done) {
        GetAnyValue(key, [done](bool ok, const Any& value) {
            done(ok, value.HasValue() ? std::optional(ConvertTo<T>(value)) : std::nullopt);
        });
    }

    void Delay(float time, Action done);

    const std::string& Host() const { return _host; }
    const std::optional<std::string>& UserId() const { return _userId; }
    const std::optional<std::string>& AppId() const { return _appId; }
    bool IsLogin() const { return _isLogin; }

    Event<const AnalyseError&> OnRequestFail;

protected:
    void Init() override;

private:
    /// The payload of a reply that said success; none for every failure.
    using Reply = Callback<void(const std::optional<AnyMap>& payload)>;

    template <class T>
    static T ConvertTo(const Any& value) {
        if constexpr (std::same_as<T, std::string>) {
            return value.ToString();
        } else if constexpr (std::same_as<T, bool>) {
            return Convert::ToBool(value);
        } else if constexpr (std::integral<T>) {
            return sizeof(T) > sizeof(int) ? Convert::ToLong(value) : Convert::ToInt(value);
        } else {
            return static_cast<T>(Convert::ToDouble(value));
        }
    }

    /// `transportError` stands in for the request's own error text.
    void DoTextRequest(const std::string& url, const std::string& send, Reply reply,
                       std::optional<std::string> transportError = {});
    void CommonRequestTextIsOk(const std::string& url, const std::string& send, Done done);
    void InnerUserEvent(const std::string& key, std::optional<std::string> data, Done done);
    void GetAnyValue(const std::string& key, Callback<void(bool ok, const Any& value)> done);
    /// Reports "no login!" when that is so.
    bool CheckLogin();
    void Report(const AnalyseError& error);

    void FinishLogin(bool isLogin);
    void ClearnInfo();
    Routine SendHearbetBody();
    void OnHeartBeatSent(bool ok);

    std::string _host;
    std::string _uniqueId;
    std::optional<std::string> _userId;
    std::optional<std::string> _appId;
    std::optional<std::string> _inviteCode;
    bool _isLogin = false;
    Ref<AnalyseRuner> runer;
    Ref<RunningRoutine> heartBetCorontine;
};

}  // namespace velmor
