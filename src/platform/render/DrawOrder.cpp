#include "platform/render/DrawOrder.h"

#include "platform/scene/Node.h"

namespace velmor {
namespace {

template <class Visit>
void Walk(const Node& node, DrawState state, const Visit& visit) {
    // The tree lies scattered in memory: asking for what comes next before it is needed lets the waits overlap.
    // Taking a member's address reads nothing, and the flags lie beside the lists.
    // Of the components, only those that draw or change how things are drawn are looked at.
    const auto& components = node.Components();
    const std::uint32_t parts = node.DrawParts();
    const auto takesPart = [&](std::size_t i) { return i >= 32 || (parts >> i & 1); };
    for (const auto& child : node.OwnedChildren()) __builtin_prefetch(&child->Components());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (takesPart(i)) __builtin_prefetch(components[i].get());
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (takesPart(i) && components[i]->IsRunning()) components[i]->ModifyDrawState(state);
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!takesPart(i)) continue;
        if (Graphic* graphic = components[i]->AsGraphic(); graphic && components[i]->IsRunning())
            visit({graphic, state});
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActive()) Walk(*child, state, visit);
    }
}

}  // namespace

void VisitGraphics(const Node& root, const std::function<void(const OrderedGraphic&)>& visit) {
    Walk(root, {}, visit);
}

void CollectInDrawOrder(const Node& root, std::vector<OrderedGraphic>& graphics) {
    graphics.clear();
    Walk(root, {}, [&](const OrderedGraphic& item) { graphics.push_back(item); });
    SortIntoDrawOrder(graphics);
}

void SortIntoDrawOrder(std::vector<OrderedGraphic>& graphics) {
    const auto rank = [](const OrderedGraphic& item) {
        return std::pair(item.state.sortingLayer, item.state.sortingOrder);
    };
    if (!std::ranges::is_sorted(graphics, {}, rank)) std::ranges::stable_sort(graphics, {}, rank);
}

}  // namespace velmor
