#pragma once

#include "shared/core/Describe.h"

namespace velmor {

/// Which entry of `AppConst::ServersIps` the app talks to.
enum class ServerIP { Remote, LocalStab, LocalDevelop };
DESCRIBE_ENUM(ServerIP, "ServerIP", Remote, LocalStab, LocalDevelop)

}  // namespace velmor
