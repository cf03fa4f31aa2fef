#include "framework/MessageManger.h"

#include <deque>
#include <mutex>

#include "framework/CLoger.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

struct MsgItem {
    /// The key text.
    std::string id;
    Any key;
    Any message;
};

std::mutex queueMutex;
std::deque<MsgItem> messagesQuenue;
const RestartHook dropMessages([] { messagesQuenue.clear(); });

std::optional<MsgItem> TakeOldest() {
    const std::lock_guard lock(queueMutex);
    if (messagesQuenue.empty()) return std::nullopt;
    MsgItem item = std::move(messagesQuenue.front());
    messagesQuenue.pop_front();
    return item;
}

}  // namespace

struct MessageManger::Registration : MethodInfoAction {
    Registration(std::type_index type, const HandlerMethod& method, Object* instance)
        : MethodInfoAction(method, instance), type(type), instanceId(instance ? instance->InstanceId() : 0) {}

    std::type_index type;
    int instanceId;
    bool removed = false;
};

void MessageManger::SendMessage(Any id, Any message) {
    if (!id.HasValue()) return;
    MsgItem item{StringHelper::GetObjectKey(id), std::move(id), std::move(message)};
    const std::lock_guard lock(queueMutex);
    messagesQuenue.push_back(std::move(item));
}

void MessageManger::Add(const LocalMsgHanderAttribute& attribute, std::type_index type, const HandlerMethod& method,
                        Object* instance) {
    if (!instance && !method.isStatic) {
        return Faults::Record(
            fmt::format("a handler of {} was registered without an Object to call it on", type.name()));
    }
    for (const Any& key : attribute.Keys) {
        auto& handlers = _messageEvents[StringHelper::GetObjectKey(key)];
        std::erase_if(handlers, [](const auto& old) { return old->instanceId != 0 && !old->methInstance; });
        handlers.push_back(std::make_shared<Registration>(type, method, instance));
    }
}

void MessageManger::Remove(const LocalMsgHanderAttribute& attribute, std::type_index type, const HandlerMethod& method,
                           Object* instance) {
    const int instanceId = instance ? instance->InstanceId() : 0;
    for (const Any& key : attribute.Keys) {
        const auto entry = _messageEvents.find(StringHelper::GetObjectKey(key));
        if (entry == _messageEvents.end()) continue;
        auto& handlers = entry->second;
        const auto first = std::ranges::find_if(handlers, [&](const auto& each) {
            return each->instanceId == instanceId && each->type == type && each->methInfo.index == method.index;
        });
        if (first == handlers.end()) continue;
        (*first)->removed = true;
        handlers.erase(first);
        if (handlers.empty()) _messageEvents.erase(entry);
    }
}

std::vector<std::shared_ptr<MethodInfoAction>> MessageManger::GetMessageHanders(const Any& id) const {
    const auto entry = _messageEvents.find(StringHelper::GetObjectKey(id));
    if (entry == _messageEvents.end()) return {};
    return {entry->second.begin(), entry->second.end()};
}

void MessageManger::OnUpdate() {
    for (int i = 0; i < PerFrameExetute; ++i) {
        const auto item = TakeOldest();
        if (!item) return;
        Deliver(item->id, item->key, item->message);
    }
}

void MessageManger::Deliver(const std::string& id, const Any& key, const Any& message) {
    const auto entry = _messageEvents.find(id);
    if (entry == _messageEvents.end()) return;
    // A snapshot, since handlers register and remove others.
    for (const auto& handler : std::vector(entry->second.rbegin(), entry->second.rend())) {
        try {
            if (!handler->removed) handler->Invoke(key, message);
        } catch (const std::exception& error) {
            Faults::Record(fmt::format("{} (handling {})", DescribeException(error), id));
            CLoger::LogWarning(fmt::format("SafaExecuteMessage  id:{0} key:{1} message:{2} \n\r err --> {3}", id,
                                           key.ToString(), message.ToString(), DescribeException(error)));
        }
    }
}

}  // namespace velmor
