/*
 * Resolves calls written as data. Each lookup asks the node's components in turn to describe their
 * methods into a fresh table, so nothing is kept between calls.
 */
#include "platform/scene/MethodTable.h"

#include <fmt/core.h>

#include "platform/scene/Node.h"
#include "shared/core/Errors.h"

namespace velmor {

Callback<void(const Any&)> MethodTable::Find(Node& node, const std::string& name) {
    for (const auto& component : node.Components()) {
        MethodTable table;
        component->DescribeMethods(table);
        if (const auto found = table._methods.find(name); found != table._methods.end()) return found->second;
    }
    MethodTable builtIn;
    // Tried after the components, so a component that describes its own "SetActive" wins.
    builtIn.Add("SetActive", &node, &Node::SetActive);
    const auto found = builtIn._methods.find(name);
    return found == builtIn._methods.end() ? nullptr : found->second;
}

void MethodCall::Invoke() const {
    if (!target) return;
    const auto call = MethodTable::Find(*target, method);
    if (!call) Throw<MissingObjectError>(fmt::format("{} has no method \"{}\"", target->Path(), method));
    // The first value set wins, in this order; with none set the object handle is passed, which a
    // method without parameters ignores.
    call(number ? Any(*number) : text ? Any(*text) : flag ? Any(*flag) : Any(object));
}

void InvokeAll(std::vector<MethodCall> calls) {
    for (const MethodCall& call : calls) call.Invoke();
}

}  // namespace velmor
