/*
 * Computes the time as an offset plus, until the clock is set, the system's time. `Set` makes the
 * offset the whole time, so `Advance` works the same way in both modes.
 */
#include "shared/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

std::atomic<bool> isSet = false;
std::atomic<std::int64_t> offset = 0;  // from the system's time, or from year 1 once set
const RestartHook followSystem(&WallClock::FollowSystem);

std::int64_t SystemTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Shifts the count from 1970 to year 1: one second after the Unix epoch gives
    // 621'355'968'010'000'000.
    return WallClock::UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

}  // namespace

std::int64_t WallClock::UtcTicks() {
    return offset + (isSet ? 0 : SystemTicks());
}

void WallClock::Set(std::int64_t utcTicks) {
    offset = utcTicks;
    isSet = true;
}

bool WallClock::IsSet() {
    return isSet;
}

void WallClock::Advance(double seconds) {
    // Advancing by 0.25 adds 2'500'000 ticks; a negative value turns the time back.
    offset += std::llround(seconds * TicksPerSecond);
}

void WallClock::FollowSystem() {
    isSet = false;
    offset = 0;
}

}  // namespace velmor
