// Any bytes as a packet from the game server, decoded as the client does. A packet that unpacks must pack into one
// that unpacks the same; a text body is read as a reply's envelope.

#include "framework/net/MsgPackerBase.h"
#include "fuzz/FuzzCheck.h"
#include "shared/io/EndOfDataError.h"
#include "shared/json/JsonHelper.h"
#include "shared/net/MessageItem.h"

using namespace velmor;

namespace {

const MsgPackerBase packer;

/// None for a packet that is cut short or whose gzip data is corrupt, as documented.
std::optional<MsgBase> Unpack(ByteView packet) {
    try {
        return packer.UnPack(packet);
    } catch (const EndOfDataError&) {
    } catch (const std::runtime_error& error) {
        RethrowUnlessPlain(error);
    }
    return std::nullopt;
}

void ExpectRoundTrip(const MsgBase& msg) {
    Bytes packet;
    try {
        packet = packer.Pack(msg);
    } catch (const std::length_error&) {
        return;  // a body that does not fit the 16-bit length even when compressed
    }
    const std::optional<MsgBase> again = Unpack(packet);
    FuzzExpect(again.has_value(), "a packed message does not unpack");
    FuzzExpect(
        again->Code == msg.Code && again->Type == msg.Type && again->MsgId == msg.MsgId && again->Time == msg.Time,
        "a packet's header changed on the way back");
    FuzzExpect(again->Data == msg.Data, "a packet's body changed on the way back");
}

void ReadEnvelope(const MsgBase& msg) {
    if (msg.Type != MsgBase::TextType) return;
    const std::string text = StringHelper::Utf8ToString(msg.Data);
    try {
        JsonHelper::DecodeJosn<MessageItemOf<Any, Any>>(text);
    } catch (const JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<MsgBase> msg = Unpack(FuzzInput(data, size));
    if (!msg) return 0;
    FuzzExpect(msg->Code >= 0 && msg->Code <= 0xFFFF && msg->Type >= 0 && msg->Type <= 0xFF && msg->MsgId >= 0 &&
                   msg->MsgId <= 0xFFFF,
               "an unpacked field is out of its range");
    ExpectRoundTrip(*msg);
    ReadEnvelope(*msg);
    return 0;
}
