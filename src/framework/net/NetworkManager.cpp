// The connection and its events. Who gets which message is in NetworkManagerHandlers.cpp.

#include "framework/net/NetworkManager.h"

#include <atomic>

#include "framework/AppConfigs.h"
#include "framework/AppConst.h"
#include "framework/LogFailure.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/net/HeartBet.h"
#include "framework/net/MsgPackerBase.h"
#include "framework/net/NetWorkProtocal.h"
#include "framework/net/SocketClient.h"
#include "shared/core/RestartHooks.h"
#include "shared/json/JsonHelper.h"
#include "shared/net/MessageItem.h"
#include "shared/objects/IdGenerater.h"
#include "shared/time/TimeHelper.h"

namespace velmor {
namespace {

// Keeps a burst of packets from holding up one frame: 25 waiting events are spread over three.
constexpr int DeliverPerFrame = 10;
constexpr int NoConnectionError = 10000;

struct SocketEvent {
    int code;
    Bytes data;
};

std::mutex messagesMutex;
std::deque<SocketEvent> messages;
std::mutex socketMutex;  // never taken by the socket's own thread, which closing waits for
std::optional<SocketClient> socket;
// Atomic because it is read and written outside both mutexes, from several threads.
std::atomic<bool> autoConnectServer = true;
const MsgPackerBase msgPacker;

// The queue and the flag are statics that outlive the manager, so events left from before a
// restart would otherwise be delivered after it.
const RestartHook forgetEvents([] {
    const std::lock_guard lock(messagesMutex);
    messages.clear();
    autoConnectServer = true;
});

std::optional<SocketEvent> NextEvent() {
    const std::lock_guard lock(messagesMutex);
    if (messages.empty()) return std::nullopt;
    SocketEvent oldest = std::move(messages.front());
    messages.pop_front();
    return oldest;
}

int NextSerial() {
    // The packet has 16 bits for the serial, and the reply is matched by what comes back. An id of
    // 65541 is therefore cut to 5 here, before it is used as a key for the waiting request.
    return static_cast<std::uint16_t>(IdGenerater::GetCirculationId());
}

/// What the server sends is not ours to get right, so a packet that cannot be unpacked is dropped with a warning.
std::optional<MsgBase> Unpacked(const Bytes& packet) {
    // Catches runtime errors only. The `std::logic_error` of a disposed packer is a mistake on
    // this side and passes through.
    try {
        return msgPacker.UnPack(packet);
    } catch (const std::runtime_error& error) {  // cut short, or its body is no gzip
        CLoger::LogWarning(fmt::format("a packet of {} bytes could not be unpacked: {}", packet.size(), error.what()));
        return std::nullopt;
    }
}

/// The line names the caller, not this helper.
void LogState(std::string_view what, CLoger::Caller caller = CLoger::Caller::current()) {
    CLoger::LogWarning(
        fmt::format("networkMessage ---->>> {} ip:{} port:{}", what, AppConst::ServerIp, AppConst::ServerPort), caller);
}

}  // namespace

void NetworkManager::OnCreate() {
    const std::lock_guard lock(socketMutex);
    socket.emplace();
}

void NetworkManager::OnDestroy() {
    SingleObject::OnDestroy();
    // Comes before the lock: a beat in progress takes `socketMutex` itself, so waiting for its
    // thread while holding the mutex could deadlock.
    HeartBet::I().StopHeartBet();
    const std::lock_guard lock(socketMutex);
    if (socket) socket->OnRemove();
}

bool NetworkManager::Connected() {
    const std::lock_guard lock(socketMutex);
    return socket && socket->Connected();
}

bool NetworkManager::AutoConnectServer() {
    return autoConnectServer;
}

void NetworkManager::AddMessage(int event, Bytes data) {
    // Takes the queue's mutex and not the socket's, so the socket's thread can still report an
    // event while `Close` holds the other and waits for that thread.
    const std::lock_guard lock(messagesMutex);
    messages.push_back({event, std::move(data)});
}

void NetworkManager::Close(bool autoConnect) {
    // Set before the socket closes, so that whoever handles the resulting events already sees the
    // new choice.
    autoConnectServer = autoConnect;
    const std::lock_guard lock(socketMutex);
    if (socket) socket->Close();
}

void NetworkManager::StaticSendStringMessage(int id, const std::string& data, int msgId) {
    if (!Connected()) return;
    if (msgId == -1) msgId = NextSerial();
    // Packing, with its possible compression, is done before the lock is taken, so other threads
    // wait only for the sending.
    const Bytes packet = msgPacker.Pack(MsgBase(id, msgId, TimeHelper::NowMillisecond(), StringHelper::ToUtf8(data)));
    {
        const std::lock_guard lock(socketMutex);
        socket->SendMessage(packet);
    }
    if (id == HeartBet::MessageCode) return;
    CLoger::Log(fmt::format("network Send StringMessage Id:{0} Length:{1} success ----->>> {2}", id,
                            StringHelper::ToUtf16(data).size(), data));
}

void NetworkManager::SendStringMessage(int id, const std::string& data, ReplyCallback callback, float outTime) {
    if (!Connected()) {
        // The refusal is JSON of a `MessageItem`, like the one for a time-out, so the callback can
        // read both failures alike. It runs before this method returns.
        const MessageItem refusal = MessageItem::CreateError(0, NoConnectionError, "dont connect!");
        return LogFailure([&] { callback(id, JsonHelper::ToJson(refusal)); });
    }
    // Drawn here and not left to `StaticSendStringMessage`, because the waiting entry and the
    // packet must carry the same serial. Without a callback nothing waits, and `outTime` has no
    // effect.
    const int serial = NextSerial();
    if (callback) AwaitReply(id, serial, std::move(callback), outTime);
    StaticSendStringMessage(id, data, serial);
}

void NetworkManager::OnUpdate() {
    for (int delivered = 0; delivered < DeliverPerFrame; ++delivered) {
        const std::optional<SocketEvent> event = NextEvent();
        if (!event) return;
        if (NetWorkProtocal::isNetProtocal(event->code)) {
            DeliverSocketMessage(event->code);
        } else if (AppConfigs::IsTestBadNet) {
            // Only packets are delayed; changes of state are still delivered at once and may
            // overtake them. The packet is copied because `event` ends with this round of the
            // loop.
            SchudleManger::I().Schudle([packet = event->data] { DeliverMessagae(packet); }, AppConfigs::NetDealy());
        } else {
            DeliverMessagae(event->data);
        }
    }
}

void NetworkManager::DeliverMessagae(const Bytes& packet) {
    const std::optional<MsgBase> unpacked = Unpacked(packet);
    if (!unpacked) return;
    const MsgBase& msg = *unpacked;
    // Comes before any sorting by code or type, since each packet that can be unpacked proves that
    // the server is alive, the heartbeat reply included.
    HeartBet::I().UpdateSeverTime(msg.Time);
    if (msg.Code == NetWorkProtocal::HeartBet) return;
    if (msg.Type != MsgBase::TextType) {
        CLoger::LogWarning(fmt::format("network  recive ByteMessage Id:{0}  Length:{1}", msg.Code, msg.DataLength()));
        // Raw bytes go to the handlers of the code only; the callback of a waiting request takes
        // text.
        return ExecuteMessage(msg.Code, msg.Data);
    }
    const std::string text = StringHelper::Utf8ToString(msg.Data);
    CLoger::Log(fmt::format("network  recive StringMessage Id:{0}  Length:{1}<<<<<------ {2}", msg.Code,
                            msg.DataLength(), text));
    ExecuteMessage(msg.Code, text);
    // The handlers of the code have run by now. This does nothing when no request waits for the
    // serial, for example because its time ran out.
    EexcuteOneceMessage(msg.MsgId, msg.Code, text);
}

void NetworkManager::DeliverSocketMessage(int event) {
    switch (event) {
        case NetWorkProtocal::Connect: return OnConect();
        case NetWorkProtocal::ConnectError: return OnConnectError();
        case NetWorkProtocal::Exception: return OnConnectionLost("receive exception");
        case NetWorkProtocal::Disconnect: return OnConnectionLost("disconect server");
    }
}

void NetworkManager::SendConnect(Callback<void(bool)> connectFinish, bool autoConnect) {
    // Takes effect even when the call goes no further, because a connection exists or is pending.
    autoConnectServer = autoConnect;
    if (Connected()) return connectFinish(true);
    if (std::exchange(_isConnecting, true)) return;
    onConnectFinishs.push_back(std::move(connectFinish));
    DoSendConnect();
}

void NetworkManager::DoSendConnect() {
    const std::lock_guard lock(socketMutex);
    socket->OnRegister();
    socket->SendConnect(AppConst::ServerIp, AppConst::ServerPort);
}

void NetworkManager::InterConnect() {
    // A connection that has come up in the meantime counts as success, and no second attempt is
    // made.
    Connected() ? DoConnectFinish(true) : DoSendConnect();
}

void NetworkManager::OnConect() {
    // The next series of failures gets the full number of retries again.
    reconnectTime = 0;
    HeartBet::I().Start();
    MessageManger::SendMessage(OnNetConnectStateChange, true);
    DoConnectFinish(true);
    LogState("conect server sucess");
}

void NetworkManager::OnConnectError() {
    // With `reconnectMaxTimes` at 2, the first and second failures each start another attempt and
    // the third is reported, so there are three attempts in all. At 0 the first failure is final.
    // Callers hear nothing in between, and `Close(false)` ends the retries early.
    if (reconnectTime < reconnectMaxTimes && autoConnectServer) {
        ++reconnectTime;
        return InterConnect();
    }
    reconnectTime = 0;
    MessageManger::SendMessage(OnConnectServerError, true);
    DoConnectFinish(false);
    LogState("conect server error");
}

void NetworkManager::OnConnectionLost(std::string_view how) {
    // Does not connect again by itself; it stops the beats and announces the loss on the bus.
    HeartBet::I().StopHeartBet();
    MessageManger::SendMessage(OnNetConnectStateChange, false);
    LogState(how);
}

void NetworkManager::DoConnectFinish(bool isOk) {
    // The list is emptied before the first callback runs, so each callback hears one outcome and
    // is then forgotten.
    for (const auto& callback : std::exchange(onConnectFinishs, {})) LogFailure([&] { callback(isOk); });
    _isConnecting = false;
}

}  // namespace velmor
