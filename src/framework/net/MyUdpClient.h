#pragma once

#include <deque>
#include <mutex>

#include "framework/storage/ByteBuffer.h"
#include "platform/net/PeriodicThread.h"
#include "platform/net/Sockets.h"
#include "shared/core/Event.h"

namespace velmor {

/// Exchanges datagrams with one server. A thread takes in at most one every 100 ms, and `Update` hands them on.
class MyUdpClient {
public:
    /// `ip` is an address, not a name. Throws when the socket cannot be made.
    void Init(const std::string& ip, int serverPort, int loclProt);
    void SendMessage(const ByteBuffer& buffer);
    void Update();
    void Release();

    /// The buffer stands behind the id.
    Event<int, ByteBuffer&> onReceveData;

private:
    using RecevePkg = UdpSocket::Datagram;

    void Receive();
    std::optional<RecevePkg> Dequeue();

    std::optional<UdpSocket> udpClient;
    std::mutex _queueMutex;
    std::deque<RecevePkg> receveMessageQue;
    std::optional<PeriodicThread> readThread;  // last, so that it stops before the rest goes
};

}  // namespace velmor
