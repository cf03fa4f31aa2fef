#pragma once

#include "framework/FrameworkMessage.h"
#include "framework/SingleObject.h"
#include "shared/core/Bytes.h"
#include "shared/objects/ObjectHelper.h"

namespace velmor {

/// The client of the game server. It turns the socket's events into calls on the main thread, ten a frame: packets go
/// to the handlers of their code and to the request that waits for them, changes of state to the message bus.
class NetworkManager : public SingleObject<NetworkManager> {
public:
    using ReplyCallback = Callback<void(int code, const std::string& text)>;

    /// The ids of its messages on the bus. Each carries a bool.
    static constexpr int OnConnectServerError = FrameworkMessage::OnConnectServerError;
    static constexpr int OnNetConnectStateChange = FrameworkMessage::OnNetConnectStateChange;

    // These five may be called from any thread.
    static bool Connected();
    static bool AutoConnectServer();
    static void AddMessage(int event, Bytes data);
    /// Dropped while not connected. A `msgId` of -1 takes a new serial.
    static void StaticSendStringMessage(int id, const std::string& data, int msgId = -1);
    static void Close(bool autoConnect);

    /// Registers the methods of `T::Handlers()` that carry a `NetMsgHandlerAttribute`. Each takes the code, then a
    /// `std::string` for text packets or `Bytes` for the others. The newest handler of a code runs first.
    template <DeclaresHandlers T>
    static void AddEvent(T* instance = nullptr) {
        ForEachHandler(instance, &AddHandler);
    }
    template <DeclaresHandlers T>
    static void RemoveEvent(T* instance = nullptr) {
        ForEachHandler(instance, &RemoveHandler);
    }

    /// While a connect is pending, a second one is dropped with its callback.
    void SendConnect(Callback<void(bool)> connectFinish, bool autoConnect);

    void SendStringMessage(int id, const std::string& data) { StaticSendStringMessage(id, data); }
    /// `callback` gets the reply; or a failed `MessageItem`, at once without a connection or after `outTime` seconds.
    void SendStringMessage(int id, const std::string& data, ReplyCallback callback, float outTime);

    /// How often a failed connect is tried again.
    int reconnectMaxTimes = 0;

private:
    template <class T, class Visitor>
    static void ForEachHandler(T* instance, Visitor visit) {
        Object* object = nullptr;
        if constexpr (std::is_polymorphic_v<T>) object = dynamic_cast<Object*>(instance);
        ObjectHelper::OprationMethsAttribute<T, NetMsgHandlerAttribute>(
            [&](const HandlerMethod& method, const auto& attribute) {
                for (const int code : attribute.Keys) visit(code, typeid(T), MethodInfoAction(method, object));
            });
    }

    static void AddHandler(int code, std::type_index type, const MethodInfoAction& action);
    static void RemoveHandler(int code, std::type_index type, const MethodInfoAction& action);
    static void ExecuteMessage(int code, const Any& message);
    static void EexcuteOneceMessage(int msgId, int code, const std::string& text);
    static void AwaitReply(int id, int msgId, ReplyCallback callback, float outTime);
    static void DeliverMessagae(const Bytes& packet);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void DeliverSocketMessage(int event);
    void DoSendConnect();
    void InterConnect();
    void OnConect();
    void OnConnectError();
    void OnConnectionLost(std::string_view how);
    void DoConnectFinish(bool isOk);

    int reconnectTime = 0;
    std::vector<Callback<void(bool)>> onConnectFinishs;
    bool _isConnecting = false;
};

}  // namespace velmor
