/*
 * Holds the server's time as one atomic millisecond count, which packets overwrite and a periodic
 * thread moves on in between.
 */
#include "framework/net/ServerTime.h"

#include <atomic>

#include "shared/core/RestartHooks.h"
#include "shared/core/WallClock.h"
#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

std::atomic<std::int64_t> longTime = 0;
const RestartHook forgetTime([] { longTime = 0; });

}  // namespace

std::int64_t ServerTime::LongTime() {
    return longTime;
}

DateTime ServerTime::UtcNow() {
    return TimeHelper::MSToDateTime(longTime);
}

void ServerTime::UpdateSeverTime(std::int64_t time) {
    longTime = time;
}

void ServerTime::UpdateSeverTime(DateTime time) {
    // The epoch's own ticks come off before the division, which cuts off what is left below a full
    // millisecond.
    longTime = (time.ToUniversalTime().Ticks() - WallClock::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

void ServerTime::OutInit(int threadFrame) {
    longTime += threadFrame;
    _clockThread.emplace(threadFrame, [threadFrame] {
        longTime += threadFrame;
        return true;
    });
}

}  // namespace velmor
