#pragma once

#include "shared/core/Bytes.h"

namespace velmor {

/// One message to or from the game server.
struct MsgBase {
    static constexpr int TextType = 0;

    explicit MsgBase(int code) : Code(code) {}
    MsgBase(int code, int msgId, std::int64_t time, Bytes data)
        : MsgBase(code, TextType, msgId, time, std::move(data)) {}
    MsgBase(int code, int type, int msgId, std::int64_t time, Bytes data)
        : Code(code), Type(type), MsgId(msgId), Time(time), Data(std::move(data)) {}

    int DataLength() const { return static_cast<int>(Data.size()); }

    int Code;
    /// UTF-8 text, or raw bytes for any other value.
    int Type = TextType;
    /// The serial that pairs a reply with its request.
    int MsgId = -1;
    /// The sender's clock, in milliseconds since 1970-01-01 UTC.
    std::int64_t Time = 0;
    Bytes Data;
};

}  // namespace velmor
