/*
 * Carries TCP and UDP traffic over Asio. A `Session` runs one `io_context` on one thread; writes
 * and closes are posted to it from outside, so the socket and the queue need no lock, and the
 * listener is called from that thread. The front of the queue is the write in progress, and each
 * write carries a promise that `WriteAndWait` can wait for. The UDP socket has no thread: its
 * calls use a non-blocking socket directly.
 */
#include "platform/net/Sockets.h"

#include <utility>
// Asio needs <utility> first.
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <deque>
#include <future>
#include <thread>

#include "shared/core/Errors.h"

namespace velmor {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using ErrorCode = boost::system::error_code;

// Without the check the cast would wrap: 65536 would become port 0.
std::uint16_t CheckedPort(int port) {
    if (port < 0 || port > 65535) Throw<std::out_of_range>("no such port: " + std::to_string(port));
    return static_cast<std::uint16_t>(port);
}

Endpoint ToEndpoint(const udp::endpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

}  // namespace

/// Only `_phase` is shared between threads; all else is touched by `_thread` alone once that runs.
class TcpConnection::Session {
public:
    struct Outgoing {
        Bytes data;
        std::size_t sent = 0;
        std::promise<void> left;
    };

    Session(const std::string& host, int port, std::size_t readSize, Listener listener)
        : _listener(std::move(listener)), _incoming(readSize) {
        const auto addresses = tcp::resolver(_io).resolve(host, std::to_string(CheckedPort(port)));
        // Only queued here: the handler cannot run before the thread below runs `_io`. A failed
        // lookup throws earlier, with no thread to join.
        asio::async_connect(_socket, addresses, [this](ErrorCode error, const tcp::endpoint&) { OnConnect(error); });
        _thread = std::thread([this] { _io.run(); });
    }

    ~Session() {
        // The order matters. Closing ends the pending connect or read, dropping the work guard
        // lets `run` return once no handlers are left, and only then can the join succeed.
        Close();
        _keepRunning.reset();
        _thread.join();
    }

    bool IsConnected() const { return _phase == Phase::Connected; }

    std::future<void> Write(Bytes data) {
        Outgoing outgoing{std::move(data)};
        // Taken before the promise moves into the handler.
        std::future<void> left = outgoing.left.get_future();
        asio::post(_io, [this, outgoing = std::move(outgoing)]() mutable {
            _outgoing.push_back(std::move(outgoing));
            // With more than one entry, an earlier `Flush` is already waiting for the socket and
            // will reach this one too.
            if (_outgoing.size() == 1) Flush();
        });
        return left;
    }

    void Close() {
        // Set at once, so that `IsConnected` turns false for the caller before the posted part
        // runs. That part queues behind earlier writes.
        _phase = Phase::Closed;
        asio::post(_io, [this] { CloseSocket(); });
    }

private:
    enum class Phase { Connecting, Connected, Closed };

    void CloseSocket() {
        _phase = Phase::Closed;
        ErrorCode ignored;
        _socket.close(ignored);
    }

    void OnConnect(ErrorCode error) {
        if (!error) _socket.set_option(tcp::no_delay(true), error);
        // Lets `write_some` report `would_block` instead of holding up the thread.
        if (!error) _socket.non_blocking(true, error);
        Phase expected = Phase::Connecting;
        // Only `Connecting` may become `Connected`. If `Close` came in between, the phase stays
        // `Closed` and the connection is reported as failed.
        if (!error && !_phase.compare_exchange_strong(expected, Phase::Connected))
            error = asio::error::operation_aborted;
        if (error) {
            CloseSocket();
            return _listener.connectFailed(error.message());
        }
        // The read's handler cannot run until this one returns, so `connected` still comes before
        // `received`.
        Read();
        _listener.connected();
    }

    void Read() {
        // One read is pending at a time and the buffer is reused, so the listener's view holds
        // only during its call.
        _socket.async_read_some(asio::buffer(_incoming), [this](ErrorCode error, std::size_t count) {
            if (error) return OnReadEnded(error);
            _listener.received(ByteView(_incoming).first(count));
            Read();
        });
    }

    void OnReadEnded(ErrorCode error) {
        // After a local close, even an end of stream counts as aborted, so it is reported through
        // `broken`.
        if (_phase == Phase::Closed) error = asio::error::operation_aborted;
        CloseSocket();
        error == asio::error::eof ? _listener.closedByPeer() : _listener.broken(error.message());
    }

    /// Writes all that the system takes right now, so that a `Close` just behind it loses nothing.
    void Flush() {
        while (!_outgoing.empty()) {
            Outgoing& next = _outgoing.front();
            ErrorCode error;
            // Continues behind what has left: if 4 of 10 bytes were taken, the next try starts at
            // byte 4.
            next.sent += _socket.write_some(asio::buffer(next.data) + next.sent, error);
            if (error == asio::error::would_block) {
                // The entry stays at the front, which keeps `Write` from starting a second
                // `Flush`. If the socket is closed meanwhile, the wait ends, the next `write_some`
                // fails, and the queued writes get their errors.
                return _socket.async_wait(tcp::socket::wait_write, [this](ErrorCode) { Flush(); });
            }
            if (error) {
                _listener.writeFailed(error.message());
                next.left.set_exception(std::make_exception_ptr(std::runtime_error(error.message())));
            } else if (next.sent < next.data.size()) {
                continue;
            } else {
                // Means that the system has taken all the bytes, not that the peer has received
                // them.
                next.left.set_value();
            }
            _outgoing.pop_front();
        }
    }

    Listener _listener;
    Bytes _incoming;
    std::deque<Outgoing> _outgoing;
    std::atomic<Phase> _phase = Phase::Connecting;
    // Comes before the work guard and the socket, which are built on it and must be destroyed
    // first.
    asio::io_context _io;
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    tcp::socket _socket{_io};
    std::thread _thread;
};

TcpConnection::TcpConnection(const std::string& host, int port, std::size_t readSize, Listener listener)
    : _session(std::make_unique<Session>(host, port, readSize, std::move(listener))) {}

TcpConnection::~TcpConnection() = default;

bool TcpConnection::IsConnected() const {
    return _session->IsConnected();
}

void TcpConnection::Write(Bytes data) {
    // The future is dropped without waiting; a failure still reaches `writeFailed`.
    _session->Write(std::move(data));
}

void TcpConnection::WriteAndWait(Bytes data, int timeoutMilliseconds) {
    std::future<void> left = _session->Write(std::move(data));
    // A write that times out is not withdrawn and may still leave later.
    if (left.wait_for(std::chrono::milliseconds(timeoutMilliseconds)) != std::future_status::ready) {
        Throw<std::runtime_error>("the write timed out");
    }
    // Rethrows the error if the write failed.
    left.get();
}

void TcpConnection::Close() {
    _session->Close();
}

struct UdpSocket::State {
    udp::endpoint server;
    asio::io_context io;
    udp::socket socket{io};
};

UdpSocket::UdpSocket(const Endpoint& server, int localPort) : _state(std::make_unique<State>()) {
    // Throws for a host name, since only a numeric address can be parsed.
    _state->server = {asio::ip::make_address(server.address), CheckedPort(server.port)};
    // The server's address decides between IPv4 and IPv6, and the local end has to match it.
    _state->socket.open(_state->server.protocol());
    _state->socket.bind({_state->server.protocol(), CheckedPort(localPort)});
    _state->socket.non_blocking(true);
}

UdpSocket::~UdpSocket() = default;

Endpoint UdpSocket::Server() const {
    // Passing through the parsed form gives the address the same spelling as a sender's, so the
    // two can be compared.
    return ToEndpoint(_state->server);
}

int UdpSocket::LocalPort() const {
    // Asks the socket, because the port given may have been 0.
    return _state->socket.local_endpoint().port();
}

void UdpSocket::Send(ByteView data) {
    _state->socket.send_to(asio::buffer(data.data(), data.size()), _state->server);
}

std::optional<UdpSocket::Datagram> UdpSocket::TryReceive() {
    constexpr std::size_t LargestDatagram = 65535;
    // Room for the largest datagram, as one that does not fit would lose its end. Only the
    // received bytes are copied out below.
    Bytes data(LargestDatagram);
    udp::endpoint sender;
    ErrorCode error;
    const std::size_t count = _state->socket.receive_from(asio::buffer(data), sender, 0, error);
    if (error == asio::error::would_block) return std::nullopt;
    if (error) throw boost::system::system_error(error);
    return Datagram{ToEndpoint(sender), Bytes(data.begin(), data.begin() + count)};
}

}  // namespace velmor
