// Who gets which message: the handlers by code, and the requests that wait for a reply. Main thread only.

#include "framework/LogFailure.h"
#include "framework/SchudleManger.h"
#include "framework/net/NetworkManager.h"
#include "shared/core/RestartHooks.h"
#include "shared/json/JsonHelper.h"
#include "shared/net/MessageItem.h"

namespace velmor {
namespace {

struct NetHandler {
    /// The class that declares the method.
    std::type_index type;
    MethodInfoAction action;
};

std::map<int, std::vector<std::shared_ptr<NetHandler>>> messageEvents;  // by code, oldest first
std::map<int, NetworkManager::ReplyCallback> onceEvents;                // by serial

const RestartHook forgetHandlers([] {
    messageEvents.clear();
    onceEvents.clear();
});

}  // namespace

void NetworkManager::AddHandler(int code, std::type_index type, const MethodInfoAction& action) {
    messageEvents[code].push_back(std::make_shared<NetHandler>(NetHandler{type, action}));
}

void NetworkManager::RemoveHandler(int code, std::type_index type, const MethodInfoAction& action) {
    auto& list = messageEvents[code];
    const auto found = std::ranges::find_if(list, [&](const auto& each) {
        return each->type == type && each->action.methInfo.index == action.methInfo.index &&
               each->action.methInstance == action.methInstance;
    });
    if (found != list.end()) list.erase(found);
    if (list.empty()) messageEvents.erase(code);
}

void NetworkManager::ExecuteMessage(int code, const Any& message) {
    const auto found = messageEvents.find(code);
    if (found == messageEvents.end()) return;
    // A handler that an earlier one removes has expired by its turn.
    const std::vector<std::weak_ptr<NetHandler>> newestFirst(found->second.rbegin(), found->second.rend());
    const std::string logPrefix = fmt::format("Networkmanager Execute Message {0} Error ----->>> ", code);
    for (const auto& entry : newestFirst) {
        if (const auto handler = entry.lock()) LogFailure([&] { handler->action.Invoke(code, message); }, logPrefix);
    }
}

void NetworkManager::AwaitReply(int id, int msgId, ReplyCallback callback, float outTime) {
    onceEvents[msgId] = std::move(callback);
    SchudleManger::I().Schudle(
        [msgId, id] { EexcuteOneceMessage(msgId, id, JsonHelper::ToJson(MessageItem::Create(0))); }, outTime);
}

void NetworkManager::EexcuteOneceMessage(int msgId, int code, const std::string& text) {
    if (const auto waiting = onceEvents.extract(msgId)) LogFailure([&] { waiting.mapped()(code, text); });
}

}  // namespace velmor
