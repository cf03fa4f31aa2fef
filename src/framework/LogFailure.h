#pragma once

#include "framework/CLoger.h"
#include "shared/core/Guard.h"

namespace velmor {

/// Runs `call`; an exception goes to the exception log, behind `prefix`, and no further.
template <class F>
void LogFailure(F&& call, std::string_view prefix = "") {
    try {
        call();
    } catch (const std::exception& error) {
        Faults::Record(error);
        CLoger::LogException(std::string(prefix) + DescribeException(error));
    }
}

}  // namespace velmor
