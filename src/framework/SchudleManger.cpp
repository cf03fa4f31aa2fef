#include "framework/SchudleManger.h"

#include "framework/CLoger.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

ErrorHandler SchudleManger::ExceptionHandler;

namespace {
const RestartHook forgetHandler([] { SchudleManger::ExceptionHandler = {}; });
}

void SchudleManger::DefaultExceptionHandler(const std::exception& e) {
    ExceptionHandler ? ExceptionHandler(e) : CLoger::LogWarning(DescribeException(e));
}

Routine SchudleManger::ExecuteMustSchdle(Action action, float time) {
    co_await WaitSeconds{time};
    action();
}

}  // namespace velmor
