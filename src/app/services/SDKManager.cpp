/*
 * Carries requests from the game to Android classes through a bridge handle, and routes the
 * answers, which arrive as JSON, back to stored callbacks. Init opens the handle, and most
 * operations test it first, so a missing device class leads to a fallback value or to nothing. An
 * answer reaches AndroidToGame, which picks a handler by its tag. Photo and mail requests
 * therefore come in two halves: one stores a callback and calls the device, the other runs when
 * the tagged answer arrives.
 */
#include "app/services/SDKManager.h"

#include "app/defines/ProjectDefine.h"
#include "app/player/PendingSaves.h"
#include "framework/AppConfigs.h"
#include "framework/CLoger.h"
#include "framework/LogFailure.h"
#include "framework/Util.h"
#include "platform/device/DesktopClasses.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "shared/collections/CollectionsHelper.h"
#include "shared/collections/Convert.h"
#include "shared/json/JsonHelper.h"

namespace velmor {

// The names are the same constants that Init and SetExceptionHandler open, so the two sides must
// stay in step.
void SDKManager::RegisterDesktopClasses() {
    DeviceBridge::Register(DeviceClassName, MakeDesktopDeviceClass());
    DeviceBridge::Register(CrashHandlerName, MakeDesktopCrashHandler());
}

// Connects the receiver before OnStart adds the built-in handlers. A message whose tag has no
// handler yet is dropped, not queued.
void SDKManager::OnCreate() {
    DeviceBridge::SetReceiver({this, &SDKManager::AndroidToGame});
}

void SDKManager::OnStart() {
    AddEvent("takephoto", {this, &SDKManager::OnTakePhoto});
    AddEvent("sendemail", {this, &SDKManager::OnSendEmail});
}

// The handle is cleared first and assigned last. If opening the class or SetStrictMode throws,
// sdkManager stays null and the other methods take their fallback paths.
void SDKManager::Init() {
    sdkManager = nullptr;
    // This runs outside the try block below, so SetExceptionHandler has to deal with its own
    // failures, or the device class would not be opened.
    if (AppConfigs::CollectCrashInfo) SetExceptionHandler(ProjectDefine::LogPath());
    try {
        const BridgeClassPtr deviceClass = DeviceBridge::Open(DeviceClassName);
        CLoger::LogWarning("Android java class is init finish");
        deviceClass->Call("SetStrictMode");
        sdkManager = deviceClass;
    } catch (const std::exception& error) {
        // Off Android this is the ordinary course of things.
        if (DeviceInfo::Current().IsAndroid()) Faults::Record(error);
        CLoger::LogException(DescribeException(error));
    }
}

void SDKManager::AddEvent(const std::string& tag, Handler callback) {
    if (callback) _sdkEvents[tag] = std::move(callback);
}

void SDKManager::AndroidToGame(const std::string& json) {
    CLoger::LogWarning("AndroidToGame: " + json);
    if (json.empty()) return;
    // For example, a message with tag "takephoto" and code 1 ends in OnTakePhoto(1, data). A
    // message without a text tag is looked up as "", which finds nothing unless a handler was
    // added under that name.
    auto message = JsonHelper::DecodeJosn<AnyMap>(json);
    const auto handler = _sdkEvents.find(CollectionsHelper::GetString(message, "tag").value_or(""));
    if (handler == _sdkEvents.end()) return;
    handler->second(Convert::ToInt(message["code"]), CollectionsHelper::GetString(message, "data"));
}

void SDKManager::QuitGame() {
    // Saving comes before either way of quitting, because nothing here runs after the device has
    // been told to end the game.
    PendingSaves::WriteToDisk();
    if (!sdkManager) return Scene::Current().RequestQuit();
    sdkManager->Call("QuitGame");
}

// Without the device class the answer is true, as if the activity were closed, whereas
// IsInstallApp answers false.
bool SDKManager::CloseActivity(const std::string& name) {
    return !sdkManager || sdkManager->Call("CloseActivity", {name}).As<bool>();
}

bool SDKManager::IsInstallApp(const std::string& packageName) {
    return sdkManager && sdkManager->Call("IsInstallApp", {packageName}).As<bool>();
}

std::string SDKManager::GetSystemLanguage() {
    return sdkManager ? sdkManager->Call("GetSystemyLanguage").ToString() : DeviceInfo::Current().culture;
}

std::string SDKManager::GetMacAddr() {
    const DeviceInfo& device = DeviceInfo::Current();
    if (!device.IsMobile()) return device.hardwareAddress;
    // "n/a" counts as no id. The device class is asked only then, and if it is missing too, the
    // result is "" and not the hash of an empty text.
    std::string id = device.deviceId == "n/a" ? "" : device.deviceId;
    if (id.empty() && sdkManager) id = sdkManager->Call("GetUniqueId").ToString();
    return id.empty() ? "" : Util::Md5String(id);
}

void SDKManager::GetDevicedAdId() {
    if (sdkManager) sdkManager->Call("GetGoogleAdId");
}

void SDKManager::Vibrate(float time) {
    if (sdkManager) sdkManager->Call("Vibrator", {time});
}

void SDKManager::SendEmail(const std::string& emailto, const std::string& title, const std::string& content,
                           Action onFailed) {
    // Stored before any branch, since each failure path ends in MailFailed, which takes the
    // callback from this field.
    _onSendEmailFailed = std::move(onFailed);
    if (DeviceInfo::Current().IsIos()) {
        return Device::OpenUrl(MailLink(emailto, title, content), {this, &SDKManager::MailFailed});
    }
    if (!DeviceInfo::Current().IsAndroid()) {
        // Put off through Later, so that the caller's failure callback does not run while
        // SendEmail is still on the stack.
        return DeviceBridge::Later({this, [this] { MailFailed("this device sends no mail"); }});
    }
    if (!sdkManager) {
        CLoger::LogWarning("android email class dont init");
        return DeviceBridge::Later({this, [this] { MailFailed("the device class is missing"); }});
    }
    CLoger::Log("call send Email for android");
    // The outcome comes back as a "sendemail" message. Code 0 means failure; with another code the
    // stored callback is not run, and it stays until the next request replaces it.
    sdkManager->Call("SendEmail", {emailto, title, content});
}

void SDKManager::OnSendEmail(int code, const std::optional<std::string>& data) {
    if (code == 0) MailFailed(data.value_or(""));
}

void SDKManager::MailFailed(const std::string& why) {
    CLoger::LogWarning("the mail could not be sent: " + why);
    // The field is emptied before the callback runs, so a callback that calls SendEmail again can
    // store a new one without it being wiped afterwards.
    std::exchange(_onSendEmailFailed, nullptr)();
}

void SDKManager::CopyToClipBoard(const std::string& data) {
    if (sdkManager) sdkManager->Call("CopyToClipBoard", {data});
    if (DeviceInfo::Current().IsEditor()) Device::Current().clipboard->SetText(data);
}

void SDKManager::ShareText(const std::string& title, const std::string& text) {
    if (sdkManager) sdkManager->Call("ShareText", {title, text});
}

void SDKManager::SharePic(const std::string& picPath, const std::string& title, const std::string& text) {
    if (sdkManager) sdkManager->Call("SharePic", {picPath, title, text});
}

bool SDKManager::SavePicToDICM(const std::string& picPath) {
    if (!sdkManager) return false;
    // Set only once the device call has returned its answer, so a call that throws cannot be
    // reported as a saved picture.
    bool saved = false;
    LogFailure([&] {
        saved = sdkManager->Call("SavePicToPhoto", {picPath, DeviceInfo::Current().productName}).As<bool>();
    });
    return saved;
}

void SDKManager::TakePhoto(int type, const std::string& fileName, Action callback) {
    if (!sdkManager) return;
    // Stored before the call, so the callback is in place however soon the answer comes. Without
    // the device class the method has already returned, and an earlier callback is left as it was.
    _onTakePhoto = std::move(callback);
    sdkManager->Call("TakePhoto", {type, fileName});
}

void SDKManager::OnTakePhoto(int code, const std::optional<std::string>&) {
    if (code == 1) _onTakePhoto();
}

void SDKManager::SetExceptionHandler(const std::string& infoSavePath) {
    if (!DeviceInfo::Current().IsAndroid()) return;
    // A failure is recorded and logged but goes no further, so Init can carry on without the crash
    // handler.
    try {
        DeviceBridge::Open(CrashHandlerName)->Call("init", {infoSavePath});
        CLoger::Log("SetExceptionHandler succeed!");
    } catch (const std::exception& error) {
        Faults::Record(error);
        CLoger::LogWarning(error.what());
    }
}

// Opens the crash handler by itself and does not need sdkManager. Unlike SetExceptionHandler it
// catches nothing, so a failure reaches the caller.
void SDKManager::TestException(const std::string& info) {
    DeviceBridge::Open(CrashHandlerName)->Call("crashTest", {info});
}

}  // namespace velmor
