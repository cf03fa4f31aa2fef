/*
 * Records a caught exception before any handler runs, so it is kept even if the handler throws;
 * the call's own handler replaces the default.
 */
#include "shared/objects/FunHelper.h"

#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {

ErrorHandler FunHelper::ExceptionHander;

namespace {
const RestartHook forgetHandler([] { FunHelper::ExceptionHander = {}; });
}

void FunHelper::DoHasException(const std::exception& e, const ErrorHandler& defaultHander,
                               const ErrorHandler& selfHander) {
    Faults::Record(e);
    (selfHander ? selfHander : defaultHander)(e);
}

}  // namespace velmor
