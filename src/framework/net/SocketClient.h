#pragma once

#include <memory>
#include <string>

#include "shared/core/Bytes.h"

namespace velmor {

class TcpConnection;

enum class DisType { Exception, Disconnect };

/// The TCP connection to the game server. Each packet travels behind its 16-bit length, and all that happens is
/// reported through `NetworkManager::AddMessage`. Its owner keeps calls from different threads apart.
class SocketClient {
public:
    static constexpr std::size_t MAX_READ = 8192;

    SocketClient();
    ~SocketClient();

    /// Before a connect: forgets whatever an earlier connection left unread.
    void OnRegister();
    void OnRemove();

    /// Ends in the event `Connect` or `ConnectError`, also when it is closed meanwhile.
    void ConnectServer(const std::string& host, int port);
    void SendConnect(const std::string& addr, int port) { ConnectServer(addr, port); }
    /// The read that this cuts off arrives as the event `Exception`.
    void Close();
    bool Connected() const;

    /// Only warns while not connected. Throws for more than 65535 bytes.
    void WriteMessage(ByteView message);
    void SendMessage(ByteView data) { WriteMessage(data); }
    void SessionSend(ByteView bytes) { WriteMessage(bytes); }
    void SendMessageSync(ByteView message);

    /// Queues the event without data.
    static void AddNetWorkMessage(int id, const std::string& message = "");
    /// Logs the bytes of the last read.
    void PrintBytes() const;

private:
    class FrameCutter;

    bool CanWrite() const;

    std::shared_ptr<FrameCutter> _cutter;  // one for each connection, shared with its thread
    std::unique_ptr<TcpConnection> client;
};

}  // namespace velmor
