#pragma once

#include <cstdint>

namespace velmor {

/// The only source of the calendar time. It follows the system's clock until someone sets it.
/// Times are ticks of 100 ns since 0001-01-01 UTC. Callable from any thread.
class WallClock {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t UtcTicks();

    /// Detaches from the system's clock: from now on only `Advance` moves the time.
    static void Set(std::int64_t utcTicks);
    static bool IsSet();
    static void Advance(double seconds);
    static void FollowSystem();
};

}  // namespace velmor
