/*
 * Keeps a list of distinct reset functions and runs a copy of it backwards, with the lock released
 * so that a hook may itself add one.
 */
#include "shared/core/RestartHooks.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace velmor {
namespace {

std::mutex hooksMutex;

std::vector<void (*)()>& Hooks() {
    // Built on first use, since file-level `RestartHook` objects may add to it during static
    // initialisation.
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

void RestartHooks::Add(void (*reset)()) {
    const std::lock_guard lock(hooksMutex);
    if (std::ranges::find(Hooks(), reset) == Hooks().end()) Hooks().push_back(reset);
}

void RestartHooks::RunAll() {
    std::unique_lock lock(hooksMutex);
    const auto hooks = Hooks();
    lock.unlock();
    std::for_each(hooks.rbegin(), hooks.rend(), [](auto reset) { reset(); });
}

}  // namespace velmor
