#pragma once

#include <string>

#include "platform/device/DeviceInfo.h"
#include "shared/io/ScratchFolder.h"

namespace velmor {

/// Gives the app an empty data folder, and deletes it afterwards.
struct TempDataFolder {
    TempDataFolder() { DeviceInfo::Current().persistentDataPath = dataFolder; }

    const ScratchFolder scratch{"velmor-test"};
    const std::string dataFolder = scratch.Path();
};

}  // namespace velmor
