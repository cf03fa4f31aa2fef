#pragma once

#include "framework/net/MsgBase.h"
#include "shared/objects/DObject.h"

namespace velmor {

/// Turns messages into packets and back: code (16 bits), type (8), flags (8), serial (16), time (64), body length
/// (16) and the body, gzipped when it is long. It keeps nothing between calls, so any thread may use it.
class MsgPackerBase : public DObject {
public:
    static constexpr std::uint8_t COMPRESS_MASK = 0x80;
    static constexpr std::uint8_t NOCOMPRESS_MASK = 0;
    static constexpr std::uint8_t READ_COMPRESS_TYPE_MASK = 0x7F;

    /// Throws for a body of more than 65535 bytes after compression.
    virtual Bytes Pack(const MsgBase& msg) const;
    /// Throws for a packet that is cut short, or whose gzip data is corrupt.
    virtual MsgBase UnPack(ByteView data) const;

private:
    void ExpectUsable() const;
};

}  // namespace velmor
