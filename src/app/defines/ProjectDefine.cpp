/*
 * Builds the project's folders and web addresses on each call, so they follow the current
 * `AppConst` and `DeviceInfo` values instead of those at load time. Folders and download addresses
 * end in a slash, ready for a file name to be appended.
 */
#include "app/defines/ProjectDefine.h"

#include "framework/AppConst.h"
#include "platform/device/DeviceInfo.h"
#include "shared/core/RestartHooks.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

// Restores the values that a run may have changed. Another static that start-up fills in needs its
// line here too, or it would carry over into the next run.
const RestartHook restoreDefaults([] {
    ProjectDefine::LocalToWorldRate = {};
    ProjectDefine::PromotionServer = ProjectDefine::DefaultServer;
    ProjectDefine::TrackingServer = ProjectDefine::DefaultServer;
    ProjectDefine::CheckVersionUrl.clear();
});

// Adds the slash after the port itself, so `path` starts without one.
std::string OnResourceServer(std::string_view path) {
    return fmt::format("http://{}:{}/{}", AppConst::ResServerIp, AppConst::ResServerPort, path);
}

}  // namespace

std::string ProjectDefine::SupportTitle() {
    const DeviceInfo& device = DeviceInfo::Current();
    return fmt::format("Feedback From {} {} [{}] {}", device.productName, EnumName(AppConst::Channel), device.model,
                       AppConst::AppVersion);
}

// `TempDir()` has to end in a separator, as none is put in here.
std::string ProjectDefine::CapturePath() {
    return AppConst::TempDir() + "Capture/";
}

std::string ProjectDefine::LogPath() {
    return AppConst::TempDir() + "Log/";
}

std::string ProjectDefine::GameTempTextureDir() {
    return AppConst::TempDir() + "GameTempTexturePath/";
}

std::string ProjectDefine::HeadPicLocalCacheDir() {
    return AppConst::CacheDir() + "HeadPicCache/";
}

std::string ProjectDefine::UploadHeadPicUrl() {
    return OnResourceServer("uploadpic");
}

std::string ProjectDefine::DownloadHeadPicUrl() {
    return OnResourceServer("download/Pics/");
}

std::string ProjectDefine::UploadGameFileUrl() {
    return OnResourceServer("upLoadGameFile");
}

std::string ProjectDefine::DownloadGameFileUrl() {
    // The name becomes a part of the path, so its spaces are dropped: "My Game" gives "MyGame/".
    return OnResourceServer("download/GameFiles/" + StringHelper::Replace(DeviceInfo::Current().productName, " ", "") +
                            "/");
}

std::string ProjectDefine::AppIconUrl() {
    // The slash is supplied here, so `PromotionServer` must not end in one.
    return PromotionServer + "/AppIcon/" + AppConst::AppName + ".png";
}

std::string ProjectDefine::AppMarkAppUrl() {
    const std::string& packageId = DeviceInfo::Current().packageId;
    switch (AppConst::Channel) {
        case GameChannel::Amazon: return "amzn://apps/android?p=" + packageId + "&s=bingo%20games";
        case GameChannel::Google: return "market://details?id=" + packageId + "&q=bingo";
        default: return "";
    }
}

std::string ProjectDefine::InstallTrackUrl() {
    const bool isTracked = AppConst::Channel == GameChannel::Amazon || AppConst::Channel == GameChannel::Google;
    // Joined with `+` and not formatted, so that {0}, {1} and {2} survive for the caller to fill
    // in.
    return isTracked ? TrackingServer + "/Tracking/Postback?appId={0}&ifa={1}&os={2}" : "";
}

}  // namespace velmor
