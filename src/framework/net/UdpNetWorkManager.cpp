/*
 * Sends and receives small numbered datagrams through one replaceable `MyUdpClient`. `Init` must
 * come before sending, since both `SendMessage` overloads silently do nothing without a client or
 * while `networkEnable` is false. `OnUpdate` drives the client, which hands received datagrams to
 * `OnReveMessage`; that reads the text and calls the one callback registered for the id.
 */
#include "framework/net/UdpNetWorkManager.h"

#include "framework/CLoger.h"
#include "platform/device/DeviceInfo.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr std::uint8_t TextType = 1;
constexpr std::uint8_t BytesType = 2;

ByteBuffer StartDatagram(int id, std::uint8_t type) {
    ByteBuffer buffer;
    // Only the low 16 bits of the id travel, so ids have to lie between 0 and 65535.
    buffer.WriteShort(static_cast<std::uint16_t>(id));
    buffer.WriteByte(type);
    return buffer;
}

/// None for a datagram of bytes, or one that ends before its text begins, which is dropped with a warning.
std::optional<std::string> TextIn(ByteBuffer& datagram) {
    try {
        // The id has been taken off before, so reading starts at the type. Another type than text
        // is left without a warning.
        if (datagram.ReadByte() != TextType) return std::nullopt;
        return datagram.ReadString();
    } catch (const EndOfDataError&) {
        CLoger::LogWarning("a datagram that ends too early was dropped");
        return std::nullopt;
    }
}

}  // namespace

void UdpNetWorkManager::Init(const std::string& ip, int serverPort, int localPort) {
    // The member is cleared before the release, so nothing that runs during `Release` finds the
    // old client in it.
    if (client) std::exchange(client, nullptr)->Release();
    const auto fresh = std::make_shared<MyUdpClient>();
    fresh->Init(ip, serverPort, localPort);
    fresh->onReceveData.Add({this, &UdpNetWorkManager::OnReveMessage});
    // Stored last: if the set-up throws, the member stays null and sending stays switched off.
    client = fresh;
}

void UdpNetWorkManager::InitNetworkState() {
    networkEnable = DeviceInfo::Current().isInternetReachable;
}

void UdpNetWorkManager::SendMessage(int id, const std::string& data) {
    if (!client || !networkEnable) return;
    ByteBuffer buffer = StartDatagram(id, TextType);
    buffer.WriteString(data);
    // The logged length counts UTF-16 units, not the bytes sent: "é" counts as 1 but takes 2 bytes
    // in UTF-8.
    CLoger::Log(fmt::format(" ----->>>>send data to server id:{} length:{}  content:{}", id,
                            StringHelper::ToUtf16(data).size(), data));
    client->SendMessage(buffer);
}

void UdpNetWorkManager::SendMessage(int id, ByteView data) {
    if (!client || !networkEnable) return;
    ByteBuffer buffer = StartDatagram(id, BytesType);
    buffer.WriteBytes(data);
    CLoger::Log(fmt::format("----->>>>send binary data to server id:{} length:{}", id, data.size()));
    client->SendMessage(buffer);
}

void UdpNetWorkManager::OnUpdate() {
    // A callback may replace the client.
    if (const auto current = client) current->Update();
}

void UdpNetWorkManager::OnDestroy() {
    SingleObject::OnDestroy();
    if (client) std::exchange(client, nullptr)->Release();
}

void UdpNetWorkManager::OnReveMessage(int id, ByteBuffer& buffer) {
    const std::optional<std::string> read = TextIn(buffer);
    if (!read) return;
    const std::string& text = *read;
    CLoger::Log(fmt::format("recive string message <<<<<<------- id:{}  content:{}", id, text));
    const auto found = stringMesageEvent.find(id);
    if (found == stringMesageEvent.end()) return;
    // An entry whose callback tests false is removed instead. `AddStringEvent` keeps the first
    // entry of an id, so a dead one would otherwise block its successor.
    if (found->second) return found->second(text);
    stringMesageEvent.erase(found);
}

}  // namespace velmor
