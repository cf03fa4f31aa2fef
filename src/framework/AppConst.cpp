/*
 * Gives the app's identity, servers and modes their starting values and builds the paths of its
 * data folders. The folder paths are put together on each call and not stored.
 */
#include "framework/AppConst.h"

#include "framework/Setting.h"
#include "framework/Util.h"
#include "platform/device/DeviceInfo.h"

namespace velmor {
namespace {
constexpr const char* Loopback = "127.0.0.1";
}

// Has to stay above ServerIp and WebServerIp, which copy entries 1 and 2. Statics in one source
// file are initialised from top to bottom, so moving it below them would make them read an array
// that is not yet built.
std::array<std::string, 3> AppConst::ServersIps = Default<ServersIps>({Loopback, Loopback, Loopback});
std::string AppConst::AppVersion = Default<AppVersion>("1.0.1");
DateTime AppConst::BuildTime = Default<BuildTime>(DateTime(2020, 11, 29));
GameChannel AppConst::Channel = Default<Channel>(GameChannel::None);
bool AppConst::DebugMode = Default<DebugMode>(false);
bool AppConst::IsClearnData = Default<IsClearnData>(false);
// A copy made once: changing ServersIps later does not change this address.
std::string AppConst::ServerIp = Default<ServerIp>(ServersIps[1]);
int AppConst::ServerPort = Default<ServerPort>(5321);
std::string AppConst::WebServerIp = Default<WebServerIp>(ServersIps[2]);
int AppConst::WebServerPort = Default<WebServerPort>(8081);
std::string AppConst::ResServerIp = Default<ResServerIp>(Loopback);
int AppConst::ResServerPort = Default<ResServerPort>(5220);
std::string AppConst::PurchaseServerIp = Default<PurchaseServerIp>(Loopback);
int AppConst::PurchaseServerPort = Default<PurchaseServerPort>(9989);
bool AppConst::UpdateMode = Default<UpdateMode>(true);
bool AppConst::BundleMode = Default<BundleMode>(false);
int AppConst::TimerInterval = Default<TimerInterval>(1);
int AppConst::GameFrameRate = Default<GameFrameRate>(30);
std::string AppConst::AppName = Default<AppName>(DeviceInfo().productName);
std::string AppConst::ExtName = Default<ExtName>(".bndl");
std::string AppConst::AssetDir = Default<AssetDir>("Bundles");

// The folder name is joined on directly, so this and the functions below rely on appDataPath()
// ending in a separator.
std::string AppConst::DataDir() {
    return Util::appDataPath() + "GameData/";
}

std::string AppConst::ResDir() {
    return Util::appDataPath() + "GameRes/";
}

std::string AppConst::DownloadDir() {
    return Util::appDataPath() + "GameDownload/";
}

std::string AppConst::CacheDir() {
    return Util::appDataPath() + "GameCache/";
}

std::string AppConst::TempDir() {
    return Util::appDataPath() + "GameTemp/";
}

}  // namespace velmor
