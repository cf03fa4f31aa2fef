#include "platform/render/DrawOrder.h"

#include "platform/scene/Node.h"

namespace velmor {
namespace {

void Collect(const Node& node, DrawState state, std::vector<OrderedGraphic>& graphics) {
    for (const auto& component : node.Components()) {
        if (component->IsRunning()) component->ModifyDrawState(state);
    }
    for (const auto& component : node.Components()) {
        if (Graphic* graphic = component->AsGraphic(); graphic && component->IsRunning())
            graphics.push_back({graphic, state});
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) Collect(*child, state, graphics);
    }
}

}  // namespace

void CollectInDrawOrder(const Node& root, std::vector<OrderedGraphic>& graphics) {
    graphics.clear();
    Collect(root, {}, graphics);
    const auto rank = [](const OrderedGraphic& item) {
        return std::pair(item.state.sortingLayer, item.state.sortingOrder);
    };
    if (!std::ranges::is_sorted(graphics, {}, rank)) std::ranges::stable_sort(graphics, {}, rank);
}

}  // namespace velmor
