#pragma once

#include "shared/core/Describe.h"

namespace velmor {

enum class LogLevel { Log, Warning, Exception, Assert, Error };
DESCRIBE_ENUM(LogLevel, "CFramework.LogLevel", Log, Warning, Exception, Assert, Error)

}  // namespace velmor
