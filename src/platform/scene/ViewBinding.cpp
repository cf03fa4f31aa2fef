/*
 * Resolves the paths that the `Child` fields registered with their binding, either to fill the
 * fields or just to report what a root lacks.
 */
#include "platform/scene/ViewBinding.h"

#include <fmt/core.h>

namespace velmor {

void ViewBinding::BindChildren(const Node& root) {
    // An empty result is passed on too, so binding again to another root clears a handle that
    // finds nothing there.
    for (BoundChild* child : _boundChildren) child->Bind(root.Find(child->_path));
}

std::vector<std::string> ViewBinding::MissingChildren(const Node& root) const {
    std::vector<std::string> missing;
    for (const BoundChild* child : _boundChildren) {
        // A node that exists but has no component of the wanted type counts as missing as well.
        if (child->_required && !child->Fits(root.Find(child->_path))) {
            missing.push_back(fmt::format("{} ({})", child->_path, TypeName(child->WantedType())));
        }
    }
    return missing;
}

void BoundChild::ThrowAbsent() const {
    throw MissingObjectError(
        fmt::format("followed the {} at \"{}\", which is absent or destroyed", TypeName(WantedType()), _path));
}

}  // namespace velmor
