#pragma once

#include <array>
#include <string>

#include "shared/core/Describe.h"
#include "shared/time/DateTime.h"

namespace velmor {

enum class GameChannel { Amazon, Google, AppleStore, None };
DESCRIBE_ENUM(GameChannel, "CFramework.GameChannel", Amazon, Google, AppleStore, None)

/// The app's identity, servers, modes and folders. Start-up sets them once; after that they are only read.
class AppConst {
public:
    /// By `ServerIP`: the public host, then two development hosts.
    static std::array<std::string, 3> ServersIps;
    static std::string AppVersion;
    static DateTime BuildTime;
    static GameChannel Channel;
    static bool DebugMode;
    /// Deletes all preferences and accounts at the start.
    static bool IsClearnData;
    static std::string ServerIp;
    static int ServerPort;
    static std::string WebServerIp;
    static int WebServerPort;
    static std::string ResServerIp;
    static int ResServerPort;
    static std::string PurchaseServerIp;
    static int PurchaseServerPort;
    static bool UpdateMode;
    static bool BundleMode;
    static int TimerInterval;
    static int GameFrameRate;
    static std::string AppName;
    static std::string ExtName;
    /// The name of the bundle that holds the manifest.
    static std::string AssetDir;

    /// These end in "/".
    static std::string DataDir();
    static std::string ResDir();
    static std::string DownloadDir();
    static std::string CacheDir();
    static std::string TempDir();
};

}  // namespace velmor
