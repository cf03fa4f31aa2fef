#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"
#include "shared/core/Callback.h"

namespace velmor {

/// Hands a web or mail link to another app.
struct UrlOpener {
    /// Says why nothing took the link. It runs at most once, in a later frame: the other app may take a while to fail.
    using Failure = Callback<void(const std::string& why)>;

    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url, Failure onFailure) = 0;
};

struct Clipboard {
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
};

struct PhotoPicker {
    /// Gets none when the player declines.
    using Answer = Callback<void(const std::optional<Bitmap>&)>;

    virtual ~PhotoPicker() = default;
    /// A new request takes the place of one that is still open.
    virtual void Pick(Answer answer) = 0;
    /// For the host: a file was dropped on the window.
    virtual void OnFileDropped(const std::string& /*path*/) {}
};

struct RecordingUrlOpener : UrlOpener {
    void Open(const std::string& url, Failure onFailure) override;
    std::vector<std::string> opened;
    /// When set, every link fails for this reason, as on a desktop that has no app for it.
    std::string refusal;
};

struct RecordingClipboard : Clipboard {
    void SetText(const std::string& text) override { copied.push_back(text); }
    std::vector<std::string> copied;
};

struct RecordingPhotoPicker : PhotoPicker {
    void Pick(Answer answer) override { requests.push_back(std::move(answer)); }
    std::vector<Answer> requests;
};

/// The services of the device. Nothing reaches outside the process until a window host calls `UseDesktop`.
struct Device {
    Device();
    static Device& Current();

    /// Switches to the system's opener and clipboard.
    void UseDesktop();

    /// Only web and mail links are opened. A link that nothing takes is told to `onFailure`, or else logged.
    /// Either way the app loses the focus and gets it back, as it would on a phone: the windows that send the player
    /// away wait for that.
    static void OpenUrl(const std::string& url, UrlOpener::Failure onFailure = {});

    std::shared_ptr<UrlOpener> urlOpener;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<PhotoPicker> photoPicker;
};

}  // namespace velmor
