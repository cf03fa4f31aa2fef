#pragma once

#include <mutex>
#include <optional>

#include "platform/net/PeriodicThread.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// Keeps the game-server connection alive from a thread of its own, and closes it when the server falls silent.
class HeartBet : public SingleSysObj<HeartBet> {
public:
    static constexpr int MessageCode = 5;

    /// Does nothing unless `AppConfigs::OpenHeartBet` is on.
    void Start();
    void StopHeartBet() { heartBetThread.reset(); }
    /// For every packet that arrives.
    void UpdateSeverTime(std::int64_t serverTime);

    /// In milliseconds. Change them only while the heartbeat is stopped.
    int heartBetInterval = 5000;
    int serverInteval = 8000;

private:
    /// False when the connection is over.
    bool Beat();
    bool IsServerSilent();

    std::mutex _clockMutex;  // makes the two clocks change as one
    std::int64_t lastTimeReciveTime = 0;
    std::optional<PeriodicThread> heartBetThread;  // last, so that it stops before the rest goes
};

}  // namespace velmor
