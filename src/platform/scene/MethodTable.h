#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "shared/core/Describe.h"

namespace velmor {

/// The methods of a component that content may call by name, each with no argument or one.
class MethodTable {
public:
    template <class T, class Owner, class R>
    void Add(std::string name, T* component, R (Owner::*method)()) {
        _methods[std::move(name)] = {component, [=](const Any&) { (component->*method)(); }};
    }

    template <class T, class Owner, class R, class Argument>
    void Add(std::string name, T* component, R (Owner::*method)(Argument)) {
        _methods[std::move(name)] = {
            component, [=](const Any& argument) { (component->*method)(argument.As<std::decay_t<Argument>>()); }};
    }

    /// The method of that name on the first of the node's components that offers one. Every node offers "SetActive".
    static Callback<void(const Any&)> Find(Node& node, const std::string& name);

private:
    std::map<std::string, Callback<void(const Any&)>> _methods;
};

/// One entry of an event list in a template: `<Call target="/" method="AddData" text="1"/>`.
struct MethodCall {
    Ref<Node> target;
    std::string method;
    std::optional<float> number;
    std::optional<std::string> text;
    std::optional<bool> flag;
    Ref<Node> object;

    /// Does nothing once the target is gone; throws when the target has no such method.
    void Invoke() const;
};
DESCRIBE_RECORD(MethodCall, (), target, method, number, text, flag, object)

/// Makes the calls in order, even when one of them destroys the list's owner.
void InvokeAll(std::vector<MethodCall> calls);

}  // namespace velmor
