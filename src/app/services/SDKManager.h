#pragma once

#include <map>
#include <optional>

#include "framework/SingleObject.h"
#include "platform/device/DeviceBridge.h"

namespace velmor {

/// The gateway to the app's Android-side classes, and the switchboard for their answers.
/// Off Android, and before `Init`, each operation falls back on what the platform can do, or does nothing.
class SDKManager : public SingleObject<SDKManager> {
public:
    static constexpr const char* DeviceClassName = "com.norvix.norvixgame.SDKManager";
    static constexpr const char* CrashHandlerName = "com.norvix.norvixgame.crash.CrashHandler";

    /// `data` is none when the message carries a "data" that is no text, and "" when it carries none at all.
    using Handler = Callback<void(int code, const std::optional<std::string>& data)>;

    /// Gives the bridge the desktop's stand-ins for the two classes.
    static void RegisterDesktopClasses();

    void Init();

    /// Replaces the tag's handler; an empty callback is ignored.
    void AddEvent(const std::string& tag, Handler callback);
    void RemoveEvent(const std::string& tag) { _sdkEvents.erase(tag); }
    /// Takes {"tag", "code", "data"} and runs the tag's handler at once.
    void AndroidToGame(const std::string& json);

    /// Saves everything first.
    void QuitGame();
    bool CloseActivity(const std::string& name);
    bool IsInstallApp(const std::string& packageName);
    std::string GetSystemLanguage();
    /// The device's id: a hash on a phone, the hardware address on a desktop.
    std::string GetMacAddr();
    void GetDevicedAdId();
    void Vibrate(float time);

    /// `onFailed` runs, in a later frame, when the device has no way to send the mail. The last request wins.
    void SendEmail(const std::string& emailto, const std::string& title, const std::string& content,
                   Action onFailed = {});
    void CopyToClipBoard(const std::string& data);
    void ShareText(const std::string& title, const std::string& text);
    void SharePic(const std::string& picPath, const std::string& title, const std::string& text);
    bool SavePicToDICM(const std::string& picPath);
    /// `callback` runs once the photo is in the file, and never when the player declines. The last request wins.
    void TakePhoto(int type, const std::string& fileName, Action callback);

    void SetExceptionHandler(const std::string& infoSavePath);
    void TestException(const std::string& info);

    /// The device has no notifications: these do nothing and never call back.
    using RegistCallback = Callback<void(const std::string& id)>;
    void Notification(float /*time*/, const std::string& /*title*/, const std::string& /*content*/,
                      RegistCallback = {}) {}
    void CustomNotification(float /*time*/, const std::string& /*title*/, const std::string& /*content*/,
                            RegistCallback = {}) {}
    void RemoveAllNotifiCation() {}
    void NotificationInit() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTakePhoto(int code, const std::optional<std::string>& data);
    void OnSendEmail(int code, const std::optional<std::string>& data);
    void MailFailed(const std::string& why);

    BridgeClassPtr sdkManager;
    Action _onTakePhoto;
    Action _onSendEmailFailed;
    std::map<std::string, Handler> _sdkEvents;
};

}  // namespace velmor
