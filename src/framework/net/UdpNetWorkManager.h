#pragma once

#include <map>

#include "framework/SingleObject.h"
#include "framework/net/MyUdpClient.h"

namespace velmor {

/// Exchanges numbered datagrams with a server: id (16 bits), type (8), then a text or a block of bytes.
class UdpNetWorkManager : public SingleObject<UdpNetWorkManager> {
public:
    void Init(const std::string& ip, int serverPort, int localPort);
    /// Sets `networkEnable` by the device's reachability.
    void InitNetworkState();

    /// The first callback of an id stays.
    void AddStringEvent(int id, Callback<void(const std::string&)> callback) {
        stringMesageEvent.try_emplace(id, std::move(callback));
    }
    void RemoveStringEvent(int id) { stringMesageEvent.erase(id); }

    void SendMessage(int id, const std::string& data);
    void SendMessage(int id, ByteView data);

    /// Nothing is sent while this is false.
    bool networkEnable = true;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnReveMessage(int id, ByteBuffer& buffer);

    std::shared_ptr<MyUdpClient> client;
    std::map<int, Callback<void(const std::string&)>> stringMesageEvent;
};

}  // namespace velmor
