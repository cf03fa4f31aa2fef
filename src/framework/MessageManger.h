#pragma once

#include <map>
#include <typeindex>

#include "framework/SingleObject.h"
#include "shared/objects/ObjectHelper.h"

namespace velmor {

/// The local message bus. Any thread may send; messages are delivered in order during the bus's update,
/// to the newest handler first. An id is its type and value, so the integer 1 and an enumeration's 1 never meet.
class MessageManger : public SingleObject<MessageManger> {
public:
    static void SendMessage(Any id, Any message = {});

    /// Registers the `HandlerTable` that `T` itself declares, so each level of a class hierarchy makes its own call.
    /// Registering twice delivers twice. Leave the instance out for static handlers.
    template <DeclaresHandlers T>
    void AddEvent(T* instance = nullptr) {
        ObjectHelper::OprationMethsAttribute<T, LocalMsgHanderAttribute>(
            [&](const HandlerMethod& method, const auto& attribute) {
                Add(attribute, typeid(T), method, ObjectOf(instance));
            });
    }

    template <DeclaresHandlers T>
    void RemoveEvent(T* instance = nullptr) {
        ObjectHelper::OprationMethsAttribute<T, LocalMsgHanderAttribute>(
            [&](const HandlerMethod& method, const auto& attribute) {
                Remove(attribute, typeid(T), method, ObjectOf(instance));
            });
    }

    /// Oldest first.
    std::vector<std::shared_ptr<MethodInfoAction>> GetMessageHanders(const Any& id) const;

    /// The most messages delivered in a frame.
    int PerFrameExetute = 10;

protected:
    void OnUpdate() override;

private:
    struct Registration;

    template <class T>
    static Object* ObjectOf(T* instance) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<Object*>(instance);
        return nullptr;
    }

    void Add(const LocalMsgHanderAttribute& attribute, std::type_index type, const HandlerMethod& method,
             Object* instance);
    void Remove(const LocalMsgHanderAttribute& attribute, std::type_index type, const HandlerMethod& method,
                Object* instance);
    void Deliver(const std::string& id, const Any& key, const Any& message);

    std::map<std::string, std::vector<std::shared_ptr<Registration>>> _messageEvents;
};

}  // namespace velmor
