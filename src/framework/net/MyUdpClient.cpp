/*
 * Polls a socket from a thread, queues what the server sent, and hands it out when `Update` is
 * called, so the handlers run on the caller's thread. The queue is what the two threads share,
 * under its mutex. `Init` must come before `SendMessage`.
 */
#include "framework/net/MyUdpClient.h"

#include "framework/CLoger.h"
#include "framework/LogFailure.h"

namespace velmor {

void MyUdpClient::Init(const std::string& ip, int serverPort, int loclProt) {
    constexpr int PollInterval = 100;
    // A second `Init` has to end the old thread before its socket is replaced.
    Release();
    udpClient.emplace(Endpoint{ip, serverPort}, loclProt);
    readThread.emplace(PollInterval, [this] {
        LogFailure([this] { Receive(); });
        return true;
    });
}

void MyUdpClient::Receive() {
    std::optional<RecevePkg> datagram = udpClient->TryReceive();
    // One byte is too short for the 16-bit id that `Update` reads. Datagrams from other senders
    // are dropped.
    if (!datagram || datagram->data.size() <= 1 || datagram->sender != udpClient->Server()) return;
    const std::lock_guard lock(_queueMutex);
    receveMessageQue.push_back(std::move(*datagram));
}

std::optional<MyUdpClient::RecevePkg> MyUdpClient::Dequeue() {
    const std::lock_guard lock(_queueMutex);
    if (receveMessageQue.empty()) return std::nullopt;
    RecevePkg oldest = std::move(receveMessageQue.front());
    receveMessageQue.pop_front();
    return oldest;
}

void MyUdpClient::Update() {
    while (const std::optional<RecevePkg> datagram = Dequeue()) {
        ByteBuffer buffer(datagram->data);
        const int id = buffer.ReadShort();
        CLoger::Log(fmt::format("recve message message <<<<----- [id:{}] [length:{}]", id, datagram->data.size()));
        onReceveData(id, buffer);
    }
}

void MyUdpClient::SendMessage(const ByteBuffer& buffer) {
    if (const Bytes bytes = buffer.ToBytes(); !bytes.empty()) Require(udpClient).Send(bytes);
}

void MyUdpClient::Release() {
    readThread.reset();
    udpClient.reset();
    // Needs no lock, as the thread that fills the queue is gone.
    receveMessageQue.clear();
}

}  // namespace velmor
