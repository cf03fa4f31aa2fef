#pragma once

#include "platform/device/DeviceBridge.h"

namespace velmor {

/// Stand-ins for the two app stores. Each asks "Buy" or "Cancel", charges nothing, and answers under `tag` in its own
/// store's format. A receipt is kept on disk until the game has had it, and is never reported after that.
BridgeClassPtr MakeDesktopAmazonStore(const std::string& tag);
BridgeClassPtr MakeDesktopGoogleStore(const std::string& tag);

}  // namespace velmor
