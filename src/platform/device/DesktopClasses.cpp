/*
 * Builds the desktop's versions of two device classes as tables of functions called by name, with
 * arguments picked by position. A result goes back as the call's own value, or later as a message
 * through DeviceBridge when the player or another app has to act first. The crash handler's file
 * and the terminate handler that it replaced are state shared by "init" and the crash report, and
 * a restart puts the replaced handler back.
 */
#include "platform/device/DesktopClasses.h"

#include <random>

#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/SafeFile.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "shared/core/Errors.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using Arguments = const BridgeArguments&;

std::string TextAt(Arguments arguments, int index) {
    return At(arguments, index).As<std::string>();
}

// Made on the first request and read from the preferences after that. Four 32-bit numbers, each
// padded to 8 digits, give 32 hex digits.
std::string UniqueId() {
    const std::string key = "device_unique_id";
    if (Preferences::GetString(key).empty()) {
        // Not from the game's generator: a seeded run must not depend on whether the id exists yet.
        std::random_device entropy;
        Preferences::SetString(key,
                               fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
        Preferences::Save();
    }
    return Preferences::GetString(key);
}

/// The mean colour of a square of pixels, laid over white.
Color32 MeanOverWhite(const Bitmap& photo, int left, int top, int side) {
    std::int64_t red = 0, green = 0, blue = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Color32 pixel = photo.At(x, y);
            // A channel gains what the alpha lacks, which is white showing through a colour
            // already multiplied by its alpha: 0 with alpha 0 becomes 255, and 100 with alpha 255
            // stays 100.
            red += pixel.r + 255 - pixel.a;
            green += pixel.g + 255 - pixel.a;
            blue += pixel.b + 255 - pixel.a;
        }
    }
    const auto mean = [side](std::int64_t sum) { return static_cast<std::uint8_t>(sum / side / side); };
    return {mean(red), mean(green), mean(blue), 255};
}

/// The square in the middle, shrunk to the size of a portrait, as a phone's picker crops it.
Bitmap Portrait(const Bitmap& photo) {
    constexpr int LargestSide = 384;
    const int crop = std::min(photo.width, photo.height);
    // Rounded up, so that the side never passes the limit. A photo of 1600x1000 has crop 1000,
    // step 1383 / 384 = 3 and side 333, taken from left 300 and top 0. The lower bound of 1
    // matters for an empty photo, where the division below would otherwise be by zero.
    const int step = std::max(1, (crop + LargestSide - 1) / LargestSide);
    const int side = crop / step;
    const int left = (photo.width - side * step) / 2;
    const int top = (photo.height - side * step) / 2;
    Bitmap portrait(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) portrait.At(x, y) = MeanOverWhite(photo, left + x * step, top + y * step, step);
    }
    return portrait;
}

void TakePhoto(const std::string& file) {
    Device::Current().photoPicker->Pick([file](const std::optional<Bitmap>& photo) {
        // The file is written before the message is queued, so code 1 finds it in place. When the
        // player declines, the file is left alone and the code is 0.
        if (photo) SafeFile::Replace(file, Portrait(*photo).EncodeJpg(90));
        DeviceBridge::SendToGame("takephoto", photo ? 1 : 0);
    });
}

/// A phone's composer says itself when there is no mail app; here the game is told, as "sendemail" with code 0.
void SendEmail(const std::string& address, const std::string& subject, const std::string& body) {
    Device::OpenUrl(MailLink(address, subject, body),
                    [](const std::string& why) { DeviceBridge::SendToGame("sendemail", 0, why); });
}

bool SaveToAlbum(const fs::path& picture, const std::string& album) {
    const fs::path folder = fs::path(DeviceInfo::Current().persistentDataPath) / "Pictures" / album;
    // The picture keeps its file name, so one of the same name in the album is replaced.
    SafeFile::Replace(folder / picture.filename(), SafeFile::Read(picture));
    return true;
}

void Copy(const std::string& text) {
    Device::Current().clipboard->SetText(text);
}

fs::path crashFile;
// Null while ReportCrash is not installed. The hook empties it too, so that "init" can install the
// handler again after a restart.
std::terminate_handler usualEnd = nullptr;
const RestartHook forgetCrashFile([] {
    if (usualEnd) std::set_terminate(std::exchange(usualEnd, nullptr));
});

void ReportCrash() {
    try {
        // Rethrown only to get at its type and text. An end without an exception writes nothing.
        if (const auto cause = std::current_exception()) std::rethrow_exception(cause);
    } catch (const std::exception& error) {
        // An exception that escaped from this write would keep the usual handler below from being
        // reached.
        Guarded([&] { SafeFile::Replace(crashFile, DescribeException(error) + "\n"); });
    }
    // A terminate handler must not return, so the one that was there before ends the process.
    usualEnd();
}

}  // namespace

BridgeClassPtr MakeDesktopDeviceClass() {
    auto device = std::make_shared<TableBridgeClass>();
    device->Define("SendEmail", [](Arguments a) { SendEmail(TextAt(a, 0), TextAt(a, 1), TextAt(a, 2)); });
    device->Define("QuitGame", [](Arguments) { Scene::Current().RequestQuit(); });
    device->Define("GetSystemyLanguage", [](Arguments) { return DeviceInfo::Current().culture; });
    device->Define("GetUniqueId", [](Arguments) { return UniqueId(); });
    device->Define("TakePhoto", [](Arguments a) { TakePhoto(TextAt(a, 1)); });
    device->Define("SavePicToPhoto", [](Arguments a) { return SaveToAlbum(TextAt(a, 0), TextAt(a, 1)); });

    // With no share sheet, the clipboard is the way to other apps.
    device->Define("CopyToClipBoard", [](Arguments a) { Copy(TextAt(a, 0)); });
    device->Define("ShareText", [](Arguments a) { Copy(TextAt(a, 1)); });
    device->Define("SharePic", [](Arguments a) { Copy(TextAt(a, 2) + "\n" + TextAt(a, 0)); });

    // A desktop has no activities, phone apps, motor, advertising id or strict mode.
    device->Define("CloseActivity", [](Arguments) { return true; });
    device->Define("IsInstallApp", [](Arguments) { return false; });
    // They do nothing, but must be defined: a call to a name missing from the table throws.
    for (const char* method : {"Vibrator", "GetGoogleAdId", "SetStrictMode"}) device->Define(method, [](Arguments) {});
    return device;
}

BridgeClassPtr MakeDesktopCrashHandler() {
    auto handler = std::make_shared<TableBridgeClass>();
    handler->Define("init", [](Arguments a) {
        crashFile = fs::path(TextAt(a, 0)) / "crash.log";
        // A second "init" may change the file but must not install again: ReportCrash would then
        // be stored as its own usual end and call itself without stopping.
        if (!usualEnd) usualEnd = std::set_terminate(ReportCrash);
    });
    handler->Define("crashTest", [](Arguments a) { Throw<std::runtime_error>(TextAt(a, 0)); });
    return handler;
}

std::string MailLink(const std::string& address, const std::string& subject, const std::string& body) {
    std::string recipient = Http::PercentEncode(address);
    // Only the last "@" parts the name from the domain, so it alone is turned back: "a@b@c"
    // becomes "a%40b@c". A "%40" typed in the address is no match, since its percent sign is
    // escaped as well.
    if (const auto at = recipient.rfind("%40"); at != std::string::npos) recipient.replace(at, 3, "@");
    return fmt::format("mailto:{}?subject={}&body={}", recipient, Http::PercentEncode(subject),
                       Http::PercentEncode(body));
}

}  // namespace velmor
