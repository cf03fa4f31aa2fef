#pragma once

// What the backend service is sent, and how its replies are judged.

#include <optional>
#include <string>
#include <vector>

#include "shared/core/Any.h"
#include "shared/net/MessageItem.h"

namespace velmor {

namespace AnalyseLib::Messages {

struct Message {
    std::optional<std::string> AppId;
    std::optional<std::string> UserId;
};
DESCRIBE_RECORD(Message, (), AppId, UserId)

struct KVMessage : Message {
    std::string Key;
    Any Value;
};
DESCRIBE_RECORD(KVMessage, (Message), Key, Value)

struct KVSMessage : Message {
    /// The JSON text of a table.
    std::string Values;
};
DESCRIBE_RECORD(KVSMessage, (Message), Values)

struct KeyMessage : Message {
    std::string Key;
};
DESCRIBE_RECORD(KeyMessage, (Message), Key)

struct KeysMessage : Message {
    std::vector<std::string> Keys;
};
DESCRIBE_RECORD(KeysMessage, (Message), Keys)

struct UserEvent : Message {
    std::string Key;
    /// JSON text, or "". Absent only in the event that completes a login.
    std::optional<std::string> Datas;
};
DESCRIBE_RECORD(UserEvent, (Message), Key, Datas)

struct Register {
    std::string AppId;
    std::string UniqueId;
    std::vector<std::string> ResponeKeys;
};
DESCRIBE_RECORD(Register, (), AppId, UniqueId, ResponeKeys)

}  // namespace AnalyseLib::Messages

struct MsgState {
    static constexpr int Error = 0;
    static constexpr int Succeed = 1;
};

class MessageExtension {
public:
    static bool IsOk(const std::optional<MessageItem>& msg) { return msg && msg->SC == MsgState::Succeed; }

    static std::string ErrorInfo(const std::optional<MessageItem>& msg) {
        if (!msg) return "";
        return msg->EM && !msg->EM->empty() ? *msg->EM : fmt::format("Error Code:{0}", msg->EC);
    }
};

}  // namespace velmor
