#pragma once

#include <filesystem>
#include <string>

#include "platform/device/DeviceInfo.h"

namespace velmor {

/// Gives the app an empty data folder, and deletes it afterwards.
struct TempDataFolder {
    TempDataFolder() { DeviceInfo::Current().persistentDataPath = mkdtemp(dataFolder.data()); }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    std::string dataFolder = std::filesystem::temp_directory_path() / "velmor-test-XXXXXX";
};

}  // namespace velmor
