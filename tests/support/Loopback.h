#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "platform/host/HeadlessHost.h"
#include "shared/core/Bytes.h"

namespace velmor {

/// Waits in real time, for other threads. False after ten seconds.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// The same, running frames meanwhile. Game time stands still, so that no time-out depends on the machine's speed.
inline bool StepUntil(const std::function<bool()>& condition) {
    return Eventually([&] {
        Scene::Current().Step(0);
        return condition();
    });
}

inline Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

inline sockaddr_in LoopbackAddress(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// A socket on a free loopback port. Until a TCP one listens, connecting to it is refused.
class LoopbackPort {
public:
    explicit LoopbackPort(int type = SOCK_STREAM) : _socket(socket(AF_INET, type, 0)) {
        sockaddr_in address = LoopbackAddress(0);
        socklen_t size = sizeof address;
        if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0) throw std::runtime_error("cannot bind");
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    LoopbackPort(const LoopbackPort&) = delete;
    ~LoopbackPort() { close(_socket); }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    int port = 0;

protected:
    static bool IsReadable(int socket, int milliseconds) {
        pollfd wanted{socket, POLLIN};
        return poll(&wanted, 1, milliseconds) > 0;
    }

    int _socket;
};

/// The far end of one TCP connection at a time, worked by the test itself.
class TcpPeer : public LoopbackPort {
public:
    explicit TcpPeer(int backlog = 8) { listen(_socket, backlog); }
    ~TcpPeer() { HangUp(); }

    void Accept() {
        HangUp();
        if (!IsReadable(_socket, 10'000)) throw std::runtime_error("nobody connected");
        _client = accept(_socket, nullptr, nullptr);
        const int on = 1;
        setsockopt(_client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void Send(ByteView data) const { send(_client, data.data(), data.size(), MSG_NOSIGNAL); }
    bool HasData(int milliseconds) const { return IsReadable(_client, milliseconds); }

    /// The content of the next frame, behind its 16-bit length.
    Bytes ReceiveFrame() const {
        const Bytes length = Receive(2);
        return Receive(length[0] | length[1] << 8);
    }

    void HangUp() {
        if (_client >= 0) close(std::exchange(_client, -1));
    }

    /// Resets the connection, as a crashed server does.
    void Vanish() {
        const linger atOnce{1, 0};
        setsockopt(_client, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
        HangUp();
    }

private:
    Bytes Receive(std::size_t count) const {
        Bytes data(count);
        if (!HasData(10'000) || recv(_client, data.data(), count, MSG_WAITALL) != std::ssize(data)) {
            throw std::runtime_error("the client sent too little");
        }
        return data;
    }

    int _client = -1;
};

class UdpPeer : public LoopbackPort {
public:
    UdpPeer() : LoopbackPort(SOCK_DGRAM) {}

    /// Also notes the sender's port.
    Bytes Receive() {
        if (!IsReadable(_socket, 10'000)) throw std::runtime_error("no datagram came");
        Bytes data(65535);
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        data.resize(recvfrom(_socket, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size));
        senderPort = ntohs(sender.sin_port);
        return data;
    }

    void Send(int toPort, const Bytes& data) const {
        const sockaddr_in to = LoopbackAddress(toPort);
        sendto(_socket, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    int senderPort = 0;
};

}  // namespace velmor
