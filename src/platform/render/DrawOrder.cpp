/*
 * Turns the tree below a node into a flat list of graphics, through a `DrawPlan` walk made for
 * that call, so nothing is kept between calls.
 */
#include "platform/render/DrawOrder.h"

#include "platform/render/DrawPlan.h"

namespace velmor {

void VisitGraphics(const Node& root, const std::function<void(const OrderedGraphic&)>& visit) {
    std::vector<OrderedGraphic> graphics;
    DrawPlan::WalkOnce(root, graphics);
    for (const OrderedGraphic& item : graphics) visit(item);
}

void CollectInDrawOrder(const Node& root, std::vector<OrderedGraphic>& graphics) {
    DrawPlan::WalkOnce(root, graphics);
    SortIntoDrawOrder(graphics);
}

void SortIntoDrawOrder(std::vector<OrderedGraphic>& graphics) {
    const auto rank = [](const OrderedGraphic& item) {
        return std::pair(item.state.sortingLayer, item.state.sortingOrder);
    };
    // Stable, so equal ranks stay in tree order. A list already in order skips the sort.
    if (!std::ranges::is_sorted(graphics, {}, rank)) std::ranges::stable_sort(graphics, {}, rank);
}

}  // namespace velmor
