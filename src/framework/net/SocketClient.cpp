/*
 * Carries messages over one TCP connection and turns its events into entries of the
 * `NetworkManager` queue. `ConnectServer` gives each connection a new `FrameCutter` and a
 * listener: received bytes go through the cutter and come out as `NetMessage` packets, while
 * connects, failures and endings are queued as bare ids. Outgoing messages pass `CanWrite` and are
 * framed before they reach the connection.
 */
#include "framework/net/SocketClient.h"

#include "framework/CLoger.h"
#include "framework/net/NetWorkProtocal.h"
#include "framework/net/NetworkManager.h"
#include "framework/storage/ByteBuffer.h"
#include "platform/net/Sockets.h"
#include "shared/core/Guard.h"
#include "shared/core/LogSink.h"

namespace velmor {
namespace {

constexpr std::size_t PrefixSize = 2;
constexpr int SendTimeout = 3000;

Bytes Frame(ByteView message) {
    ByteBuffer frame;
    frame.WriteBytes(message);
    return frame.ToBytes();
}

void OnConnectFailed(const std::string& error) {
    SocketClient::AddNetWorkMessage(NetWorkProtocal::ConnectError);
    CLoger::LogException(error);
}

void OnDisconnected(DisType dis, const std::string& error) {
    SocketClient::AddNetWorkMessage(dis == DisType::Exception ? NetWorkProtocal::Exception
                                                              : NetWorkProtocal::Disconnect);
    CLoger::LogException(error);
}

}  // namespace

/// Cuts a connection's bytes back into packets.
class SocketClient::FrameCutter {
public:
    void OnReceive(ByteView bytes) {
        // `PrintBytes` may copy the last read from another thread while the connection delivers,
        // so both sides take this lock.
        const std::lock_guard lock(_mutex);
        _lastRead.assign(bytes.begin(), bytes.end());
        _pending.insert(_pending.end(), bytes.begin(), bytes.end());
        ByteView rest = _pending;
        // With 7 bytes pending and a prefix that says 3, the 5 bytes behind the prefix suffice:
        // one packet of 3 is queued, and the 2 bytes left end the loop and wait for the next read.
        while (rest.size() > PrefixSize) {
            const std::size_t length = ByteBuffer(rest).ReadShort();
            // The loop's condition keeps this subtraction from wrapping below zero. An incomplete
            // packet stays whole, prefix included, so that the next read starts again at its
            // length.
            if (rest.size() - PrefixSize < length) break;
            const ByteView packet = rest.subspan(PrefixSize, length);
            NetworkManager::AddMessage(NetWorkProtocal::NetMessage, Bytes(packet.begin(), packet.end()));
            rest = rest.subspan(PrefixSize + length);
        }
        // Erased only after the loop, because `rest` is a view into `_pending` and erasing moves
        // the bytes under it.
        _pending.erase(_pending.begin(), _pending.end() - std::ssize(rest));
    }

    Bytes LastRead() const {
        const std::lock_guard lock(_mutex);
        return _lastRead;
    }

private:
    mutable std::mutex _mutex;
    Bytes _pending;
    Bytes _lastRead;
};

SocketClient::SocketClient() = default;
SocketClient::~SocketClient() = default;

void SocketClient::OnRegister() {
    _cutter.reset();
}

void SocketClient::OnRemove() {
    Close();
    _cutter.reset();
}

void SocketClient::ConnectServer(const std::string& host, int port) {
    Close();
    // A new cutter, so that half a packet from the previous connection is not put in front of this
    // one's first bytes.
    _cutter = std::make_shared<FrameCutter>();
    // The listener shares ownership of the cutter instead of reaching it through the client, so
    // resetting `_cutter` cannot take it away from a running callback.
    TcpConnection::Listener listener{
        .connected = [] { AddNetWorkMessage(NetWorkProtocal::Connect); },
        .connectFailed = OnConnectFailed,
        .received = [cutter = _cutter](ByteView bytes) { cutter->OnReceive(bytes); },
        .closedByPeer = [] { OnDisconnected(DisType::Disconnect, "bytesRead < 1"); },
        .broken = [](const std::string& error) { OnDisconnected(DisType::Exception, error); },
        .writeFailed = [](const std::string& error) { CLoger::LogException(error); },
    };
    try {
        client = std::make_unique<TcpConnection>(host, port, MAX_READ, std::move(listener));
    } catch (const std::exception& error) {
        // `Close` has left `client` empty, so after a throw `Connected` is false and the caller
        // sees the same event as for a refused connection.
        LogSink::Write(LogType::Error, "host invalid");
        OnConnectFailed(DescribeException(error));
    }
}

void SocketClient::Close() {
    // This waits for the connection's last event, which therefore cannot overtake its successor's first.
    client.reset();
}

bool SocketClient::Connected() const {
    return client && client->IsConnected();
}

void SocketClient::WriteMessage(ByteView message) {
    if (CanWrite()) client->Write(Frame(message));
}

void SocketClient::SendMessageSync(ByteView message) {
    if (CanWrite()) client->WriteAndWait(Frame(message), SendTimeout);
}

bool SocketClient::CanWrite() const {
    if (Connected()) return true;
    CLoger::LogWarning("client.connected----->>false");
    return false;
}

void SocketClient::AddNetWorkMessage(int id, const std::string&) {
    NetworkManager::AddMessage(id, {});
}

void SocketClient::PrintBytes() const {
    Bytes buffer = _cutter ? _cutter->LastRead() : Bytes();
    // Brings the read to a fixed size, so the log line always has 16384 digits: the bytes read,
    // then zeros. Without a cutter it is all zeros.
    buffer.resize(MAX_READ);
    std::string digits;
    for (const std::uint8_t byte : buffer) digits += fmt::format("{:02X}", byte);
    CLoger::LogError(digits);
}

}  // namespace velmor
