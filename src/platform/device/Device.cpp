/*
 * Keeps one set of device services, made on first use and dropped on a restart, and sends links
 * out through it. Links of other kinds are refused before they reach the opener. Failures and the
 * change of focus are queued, so they come after OpenUrl has returned.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include "platform/device/DeviceBridge.h"
#include "platform/device/DropPhotoPicker.h"
#include "platform/device/SystemUrlOpener.h"
#include "platform/scene/Scene.h"
#include "shared/core/LogSink.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

std::optional<Device> current;
const RestartHook forgetServices([] { current.reset(); });

struct SystemClipboard : Clipboard {
    void SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) LogSink::Write(LogType::Warning, SDL_GetError());
    }
};

bool IsWebOrMailLink(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

void LeaveAndReturn() {
    Scene::Current().SetFocus(false);
    // Queued from within a queued action, the return waits for one more frame: a link opened in
    // frame 10 takes the focus in frame 11 and gives it back in frame 12.
    DeviceBridge::Later([] { Scene::Current().SetFocus(true); });
}

}  // namespace

void RecordingUrlOpener::Open(const std::string& url, Failure onFailure) {
    opened.push_back(url);
    // The reason is copied now, so a later change of `refusal` does not alter this answer.
    if (!refusal.empty()) DeviceBridge::Later([onFailure, why = refusal] { onFailure(why); });
}

Device::Device()
    : urlOpener(std::make_shared<RecordingUrlOpener>()),
      clipboard(std::make_shared<RecordingClipboard>()),
      photoPicker(std::make_shared<DropPhotoPicker>()) {}

Device& Device::Current() {
    return current ? *current : current.emplace();
}

void Device::UseDesktop() {
    urlOpener = std::make_shared<SystemUrlOpener>();
    clipboard = std::make_shared<SystemClipboard>();
}

void Device::OpenUrl(const std::string& url, UrlOpener::Failure onFailure) {
    // Filled in here, so that openers can call it without a check.
    if (!onFailure) onFailure = [](const std::string& why) { LogSink::Write(LogType::Warning, why); };
    if (IsWebOrMailLink(url)) {
        Current().urlOpener->Open(url, std::move(onFailure));
    } else {
        DeviceBridge::Later([url, onFailure] { onFailure(fmt::format("nothing on this device opens \"{}\"", url)); });
    }
    DeviceBridge::Later(&LeaveAndReturn);
}

}  // namespace velmor
