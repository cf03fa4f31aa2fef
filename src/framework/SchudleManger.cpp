#include "framework/SchudleManger.h"

#include "framework/AppConfigs.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

ErrorHandler SchudleManger::ExceptionHandler;

namespace {
const RestartHook forgetHandler([] { SchudleManger::ExceptionHandler = {}; });
}

void SchudleManger::DefaultExceptionHandler(const std::exception& e) {
    if (ExceptionHandler) return ExceptionHandler(e);
    // The fault is recorded already. It is a warning, as the logger's level admits them; the log tells it once, and
    // then how often it came again.
    if (AppConfigs::logLevel <= LogLevel::Warning)
        Faults::LogOnce(DescribeException(e), "a scheduled call", LogType::Warning);
}

Routine SchudleManger::ExecuteMustSchdle(Action action, float time) {
    co_await WaitSeconds{time};
    action();
}

}  // namespace velmor
