#pragma once

#include "platform/net/PeriodicThread.h"
#include "shared/objects/SingleSysObj.h"
#include "shared/time/DateTime.h"

namespace velmor {

/// The game server's clock, as its last packet gave it. Any thread may read and set it.
class ServerTime : public SingleSysObj<ServerTime> {
public:
    /// Milliseconds since 1970-01-01 UTC; 0 until the first packet.
    static std::int64_t LongTime();
    static DateTime UtcNow();

    void UpdateSeverTime(std::int64_t time);
    /// A time that is not marked as UTC is taken as local.
    void UpdateSeverTime(DateTime time);

    /// Keeps the clock running between packets, in steps of `threadFrame` milliseconds.
    void OutInit(int threadFrame);

private:
    std::optional<PeriodicThread> _clockThread;
};

}  // namespace velmor
