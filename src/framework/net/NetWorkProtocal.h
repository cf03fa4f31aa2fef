#pragma once

namespace velmor {

/// The events of the game-server socket.
struct NetWorkProtocal {
    static constexpr int Connect = 100;
    static constexpr int ConnectError = 101;
    /// An established connection failed, or was closed from this side.
    static constexpr int Exception = 103;
    /// The server closed the connection.
    static constexpr int Disconnect = 104;
    /// Carries one packet.
    static constexpr int NetMessage = 105;
    /// No event, but the packet code of the server's heartbeat reply.
    static constexpr int HeartBet = 106;

    /// Whether the event is about the connection's state.
    static constexpr bool isNetProtocal(int id) {
        return id == Connect || id == ConnectError || id == Exception || id == Disconnect;
    }
};

}  // namespace velmor
