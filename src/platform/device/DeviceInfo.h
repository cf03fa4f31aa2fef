#pragma once

#include <string>

namespace velmor {

enum class DeviceProfile { Android, Ios, Desktop, Editor };

/// What the app knows about the device that it runs on, and asks of it. Hosts and tests may change any of it.
/// The default profile is Android, so that the shipping paths run.
struct DeviceInfo {
    static DeviceInfo& Current();

    bool IsAndroid() const { return profile == DeviceProfile::Android; }
    bool IsIos() const { return profile == DeviceProfile::Ios; }
    bool IsMobile() const { return IsAndroid() || IsIos(); }
    bool IsEditor() const { return profile == DeviceProfile::Editor; }

    DeviceProfile profile = DeviceProfile::Android;
    std::string productName = "BingoVelmor";
    std::string packageId = "com.korvel.bingovelmor";
    std::string model = "Linux PC";
    /// "n/a" when the system gives none, as on a desktop.
    std::string deviceId = "n/a";
    /// Of the first interface that has one, as 12 upper-case hex digits; otherwise "".
    std::string hardwareAddress = SystemHardwareAddress();
    /// Such as "pt-BR".
    std::string culture = SystemCulture();
    bool isInternetReachable = true;
    /// Where everything of the player's is kept; no "/" at its end. Set it before anything is read.
    std::string persistentDataPath = DefaultDataPath();

    /// -1 leaves the rate to the display.
    int targetFrameRate = -1;
    bool screenMaySleep = true;
    bool runInBackground = true;

    static std::string SystemHardwareAddress();
    static std::string SystemCulture();
    /// "bingo-velmor" in the user's XDG data folder.
    static std::string DefaultDataPath();
};

}  // namespace velmor
