#include "shared/tasks/ThreadHelper.h"

#include <thread>

namespace velmor {

std::shared_future<void> ThreadHelper::Spawn(Action action) {
    if (!action) return {};
    // A thread of its own, so that a task which waits never holds up another.
    std::packaged_task<void()> task(std::move(action));
    std::shared_future<void> handle = task.get_future();
    std::thread(std::move(task)).detach();
    return handle;
}

std::shared_future<void> ThreadHelper::Delay(int millisecondsTimeout) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondsTimeout);
    return Spawn([end] { std::this_thread::sleep_until(end); });
}

}  // namespace velmor
