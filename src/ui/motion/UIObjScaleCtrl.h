#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Remembers the first sizes of its node and all below it, and a factor for them. It resizes nothing.
class UIObjScaleCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, _nowScale)

    void DoScale(float scale) { _nowScale = scale; }

protected:
    void OnStart() override { Record(OwnNode()); }

private:
    void Record(Node& node) {
        _childObjects.emplace_back(&node);
        _childsStartSize.push_back(node.Size());
        for (const auto& child : node.OwnedChildren()) Record(*child);
    }

    std::vector<Ref<Node>> _childObjects;
    std::vector<Vec2> _childsStartSize;
    float _nowScale = 1;
};

}  // namespace velmor
