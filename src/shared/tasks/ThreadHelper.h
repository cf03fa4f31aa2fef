#pragma once

#include <future>

#include "shared/core/Callback.h"

namespace velmor {

/// Work and waiting off the main thread. A handle's `get()` waits for the end and rethrows the task's exception.
/// Dropping a handle does not wait.
class ThreadHelper {
public:
    /// An empty action gives a handle that is not `valid()`.
    static std::shared_future<void> Spawn(Action action);
    static std::shared_future<void> Delay(int millisecondsTimeout);
};

}  // namespace velmor
