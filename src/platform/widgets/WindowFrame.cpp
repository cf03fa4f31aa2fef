/*
 * Finds the frontmost window frame among the drawn graphics, and switches a window's pointer
 * catching through a component that edits its draw state.
 */
#include "platform/widgets/WindowFrame.h"

#include "platform/render/DrawOrder.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"

namespace velmor {

std::optional<int> FrontWindowOrder(const std::function<bool(const Node& frame)>& ignore) {
    std::optional<int> front;
    VisitGraphics(Scene::Current().Top(), [&](const OrderedGraphic& item) {
        const Ref<Node> node = item.graphic->GetNode();
        if (item.state.sortingLayer != SortingGroup::DefaultLayer || !node->Get<WindowFrame>() || ignore(*node)) return;
        // Seeded with the item's own order, so negative orders count: a lone frame at -5 gives -5,
        // not 0.
        front = std::max(front.value_or(item.state.sortingOrder), item.state.sortingOrder);
    });
    return front;
}

void LetTapsThrough::Set(const Ref<Node>& window, bool letThrough) {
    if (!window) return;
    if (const Ref<LetTapsThrough> part = window->Get<LetTapsThrough>()) {
        part->letsThrough = letThrough;
    } else if (letThrough) {
        // A new part already lets taps through; for false, a missing part needs no adding.
        window->Add<LetTapsThrough>();
    }
}

bool LetTapsThrough::IsSet(const Ref<Node>& window) {
    const Ref<LetTapsThrough> part = window ? window->Get<LetTapsThrough>() : nullptr;
    return part && part->letsThrough;
}

void LetTapsThrough::ModifyDrawState(DrawState& state) const {
    // Can clear the flag but not set it again.
    state.catchesPointer &= !letsThrough;
}

}  // namespace velmor
