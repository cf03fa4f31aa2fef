#include "framework/SchudleManger.h"

#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

ErrorHandler SchudleManger::ExceptionHandler;

namespace {
const RestartHook forgetHandler([] { SchudleManger::ExceptionHandler = {}; });
}

void SchudleManger::DefaultExceptionHandler(const std::exception& e) {
    // The fault is recorded already; the log tells it once, and then how often it came again.
    ExceptionHandler ? ExceptionHandler(e) : Faults::LogOnce(DescribeException(e), "a scheduled call");
}

Routine SchudleManger::ExecuteMustSchdle(Action action, float time) {
    co_await WaitSeconds{time};
    action();
}

}  // namespace velmor
