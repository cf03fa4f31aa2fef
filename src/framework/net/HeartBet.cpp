/*
 * Sends an empty message at a fixed interval from a thread, and closes the connection once the
 * server clock has run too far past the time stamp of the last packet.
 */
#include "framework/net/HeartBet.h"

#include "framework/AppConfigs.h"
#include "framework/net/NetworkManager.h"
#include "framework/net/ServerTime.h"

namespace velmor {

void HeartBet::Start() {
    if (!AppConfigs::OpenHeartBet || (heartBetThread && heartBetThread->IsRunning())) return;
    // Starting counts as hearing from the server, so the first beat does not measure the silence
    // since an earlier connection.
    lastTimeReciveTime = ServerTime::LongTime();
    NetworkManager::StaticSendStringMessage(MessageCode, "");
    heartBetThread.emplace(heartBetInterval, [this] { return Beat(); });
}

void HeartBet::UpdateSeverTime(std::int64_t serverTime) {
    const std::lock_guard lock(_clockMutex);
    ServerTime::I().UpdateSeverTime(serverTime);
    lastTimeReciveTime = serverTime;
}

bool HeartBet::Beat() {
    if (IsServerSilent()) NetworkManager::Close(true);
    if (!NetworkManager::Connected()) return false;
    NetworkManager::StaticSendStringMessage(MessageCode, "");
    return true;
}

bool HeartBet::IsServerSilent() {
    // With `serverInteval` at 8000 and a last stamp of 100000, 108000 still passes and 108001 is
    // silence.
    const std::lock_guard lock(_clockMutex);
    // The times are the server's to choose, so their difference may not fit 64 bits.
    return static_cast<double>(ServerTime::LongTime()) - static_cast<double>(lastTimeReciveTime) > serverInteval;
}

}  // namespace velmor
