#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shared/core/Bytes.h"

namespace velmor {

/// One TCP connection, served by a thread of its own. Its methods may be called from any thread.
class TcpConnection {
public:
    /// Called on the connection's thread: either `connectFailed`, or `connected` and in the end one of
    /// `closedByPeer` and `broken`. A local `Close` counts as a failure.
    struct Listener {
        std::function<void()> connected;
        std::function<void(const std::string& error)> connectFailed;
        std::function<void(ByteView data)> received;
        std::function<void()> closedByPeer;
        std::function<void(const std::string& error)> broken;
        std::function<void(const std::string& error)> writeFailed;
    };

    /// Resolves the host on the calling thread, throwing when that fails, and starts to connect.
    TcpConnection(const std::string& host, int port, std::size_t readSize, Listener listener);
    /// Closes, and waits for the listener's last call; so the listener must not destroy the connection.
    ~TcpConnection();

    bool IsConnected() const;
    /// Writes leave in the order of the calls.
    void Write(Bytes data);
    /// Throws when the data has not left in time.
    void WriteAndWait(Bytes data, int timeoutMilliseconds);
    void Close();

private:
    class Session;
    std::unique_ptr<Session> _session;
};

struct Endpoint {
    bool operator==(const Endpoint&) const = default;

    std::string address;
    int port = 0;
};

/// A UDP socket that talks to one server. One thread may send while another receives. Failures throw.
class UdpSocket {
public:
    struct Datagram {
        Endpoint sender;
        Bytes data;
    };

    /// The address is parsed, not resolved. A local port of 0 takes any free one.
    UdpSocket(const Endpoint& server, int localPort);
    ~UdpSocket();

    /// Written the way that senders are.
    Endpoint Server() const;
    int LocalPort() const;
    void Send(ByteView data);
    /// Never waits. The datagram may be from anyone.
    std::optional<Datagram> TryReceive();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace velmor
