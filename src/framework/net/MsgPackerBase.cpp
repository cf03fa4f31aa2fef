/*
 * Writes a message as a fixed header and a body with its length in front, and reads the fields
 * back in the same order, so a change to one side needs the same change to the other.
 */
#include "framework/net/MsgPackerBase.h"

#include "framework/storage/ByteBuffer.h"
#include "shared/core/Errors.h"
#include "shared/io/CompressHelper.h"

namespace velmor {

Bytes MsgPackerBase::Pack(const MsgBase& msg) const {
    ExpectUsable();
    const bool compress = CompressHelper::NeedCompress(msg.DataLength());
    ByteBuffer packet;
    packet.WriteShort(static_cast<std::uint16_t>(msg.Code));
    packet.WriteByte(static_cast<std::uint8_t>(msg.Type));
    packet.WriteByte(compress ? COMPRESS_MASK : NOCOMPRESS_MASK);
    // The cast keeps the low 16 bits: a `MsgId` of -1 travels as 65535.
    packet.WriteShort(static_cast<std::uint16_t>(msg.MsgId));
    packet.WriteLong(msg.Time);
    packet.WriteBytes(compress ? CompressHelper::CompressBytes(msg.Data) : msg.Data);
    return packet.ToBytes();
}

MsgBase MsgPackerBase::UnPack(ByteView data) const {
    ExpectUsable();
    ByteBuffer packet(data);
    MsgBase msg(packet.ReadShort());
    msg.Type = packet.ReadByte();
    // Looks at the top bit alone: 0x85 counts as compressed, 0x05 does not.
    const bool compressed = (packet.ReadByte() & ~READ_COMPRESS_TYPE_MASK) == COMPRESS_MASK;
    msg.MsgId = packet.ReadShort();
    msg.Time = packet.ReadLong();
    const std::size_t length = packet.ReadShort();
    // The header has been read by now, so the body starts at byte 16. Bytes after the body are
    // ignored.
    const ByteView rest = data.subspan(packet.readPos());
    if (rest.size() < length) throw EndOfDataError("the packet ends inside its body");
    const ByteView body = rest.first(length);
    msg.Data = compressed ? CompressHelper::DeCompressBytes(body) : Bytes(body.begin(), body.end());
    return msg;
}

void MsgPackerBase::ExpectUsable() const {
    if (IsDispose) Throw<std::logic_error>("the packer is disposed");
}

}  // namespace velmor
