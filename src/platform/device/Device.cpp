#include "platform/device/Device.h"

#include <SDL.h>

#include "platform/device/DeviceBridge.h"
#include "platform/device/DropPhotoPicker.h"
#include "platform/scene/Scene.h"
#include "shared/core/LogSink.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

std::optional<Device> current;
const RestartHook forgetServices([] { current.reset(); });

struct SystemUrlOpener : UrlOpener {
    void Open(const std::string& url) override {
        // The link goes to the system's opener as one argument; no shell sees it.
        if (SDL_OpenURL(url.c_str()) != 0) {
            LogSink::Write(LogType::Warning, fmt::format("cannot open {}: {}", url, SDL_GetError()));
        }
    }
};

struct SystemClipboard : Clipboard {
    void SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) LogSink::Write(LogType::Warning, SDL_GetError());
    }
};

void LeaveAndReturn() {
    Scene::Current().SetFocus(false);
    DeviceBridge::Later([] { Scene::Current().SetFocus(true); });
}

}  // namespace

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

void Device::OpenUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:")) {
        Current().urlOpener->Open(url);
    } else {
        LogSink::Write(LogType::Log, fmt::format("nothing on this device opens \"{}\"", url));
    }
    DeviceBridge::Later(&LeaveAndReturn);
}

}  // namespace velmor
