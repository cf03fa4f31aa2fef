/*
 * Finds the node under the pointer and turns moves, presses, releases and wheel turns into handler
 * calls. Hit keeps the topmost node until the pointer is elsewhere or BeginFrame is called. Press
 * fixes the receivers of a gesture, one record for each button; Drag and End then serve those same
 * nodes wherever the pointer goes. Events go out through Send, which asks again whether a handler
 * is running.
 */
#include "platform/input/PointerRouter.h"

#include "platform/render/DrawPlan.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Graphic.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

/// In world units. A hand that shakes less than this still clicks.
constexpr float DragThreshold = 14;
constexpr PointerButton AllButtons[] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};

Vec2 ScreenToWorld(Vec2 point) {
    return Camera::MainWorldToScreen().Inverse().Point(point);
}

bool Catches(const OrderedGraphic& item, Vec2 worldPoint) {
    if (!item.graphic->catchesPointer || !item.state.catchesPointer) return false;
    if (item.state.clip && !item.state.clip->Contains(worldPoint)) return false;
    const Node& node = *item.graphic->GetNode();
    // A node scaled to nothing has no inverse that could take the point into its own space.
    if (std::abs(node.WorldTransform().Determinant()) < 1e-8f) return false;
    const Vec2 local = node.ToLocal(worldPoint);
    return node.LocalRect().Contains(local) && item.graphic->CatchesPointerAt(local);
}

/// Front to back.
std::vector<OrderedGraphic> GraphicsAt(Vec2 screenPoint) {
    const Vec2 point = ScreenToWorld(screenPoint);
    std::vector<OrderedGraphic> graphics;
    DrawPlan::Current().CollectInDrawOrder(graphics);
    std::erase_if(graphics, [&](const OrderedGraphic& item) { return !Catches(item, point); });
    std::ranges::reverse(graphics);
    return graphics;
}

/// The front of `GraphicsAt` in one walk, without ordering the rest, since every press and move asks for it.
Ref<Node> TopmostAt(Vec2 screenPoint) {
    const Vec2 point = ScreenToWorld(screenPoint);
    std::vector<OrderedGraphic> graphics;
    DrawPlan::Current().CollectInTreeOrder(graphics);
    const OrderedGraphic* front = nullptr;
    for (const OrderedGraphic& item : graphics) {
        // Order is compared first, which spares the hit test for a graphic that would lose anyway.
        if ((!front || DrawnInFrontOf(front->state, item.state)) && Catches(item, point)) front = &item;
    }
    // A front graphic that is not interactable still blocks: the result is null, not the graphic
    // behind it.
    return !front || !front->state.interactable ? nullptr : front->graphic->GetNode();
}

template <class Handler>
bool Takes(const Ref<Handler>& handler) {
    if (!handler || !handler.template As<Component>()->IsRunning()) return false;
    if constexpr (std::same_as<Handler, DragHandler>) return handler->AcceptsDrag();
    return true;
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && std::ranges::none_of(node->GetAll<Handler>(), Takes<Handler>)) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Handler>& handler : node->GetAll<Handler>()) {
        // Asked anew for each handler, because an earlier one may have stopped it.
        if (Takes(handler)) Guarded([&] { (handler.Get()->*method)(event); });
    }
}

}  // namespace

Vec2 PointerEvent::WorldPosition() const {
    return ScreenToWorld(position);
}

std::vector<Ref<Node>> PointerRouter::Raycast(Vec2 screenPoint) {
    std::vector<Ref<Node>> nodes;
    for (const OrderedGraphic& item : GraphicsAt(screenPoint)) nodes.push_back(item.graphic->GetNode());
    return nodes;
}

PointerEvent PointerRouter::EventFor(PointerButton button, Ref<Node> hit) const {
    const Vec2 start = _gestures[static_cast<int>(button)].start;
    return {.position = _position, .pressPosition = start, .button = button, .hit = std::move(hit)};
}

Ref<Node> PointerRouter::Hit() {
    // The place is empty after BeginFrame, and so unequal to any position.
    if (_hitPlace != _position) {
        _hit = TopmostAt(_position);
        _hitPlace = _position;
    }
    return _hit;
}

void PointerRouter::Move(Vec2 position) {
    const Vec2 delta = position - std::exchange(_position, position);
    const Ref<Node> hit = Hit();
    Hover(EventFor(PointerButton::Left, hit));
    for (const PointerButton button : AllButtons) {
        PointerEvent event = EventFor(button, hit);
        event.delta = delta;
        // Input also calls Move just before a press or release; with an unmoved pointer that
        // refreshes the hover without a drag.
        if (GestureOf(button).held && delta != Vec2{}) Drag(GestureOf(button), event);
    }
}

void PointerRouter::Hover(const PointerEvent& event) {
    std::vector<Ref<Node>> chain;
    for (Ref<Node> node = event.hit; node; node = node->Parent()) chain.push_back(node);
    // Replaced before any handler runs. When the pointer goes from a button to a label in the same
    // panel, only the button gets an exit and only the label an enter; the shared ancestors hear
    // nothing.
    const auto before = std::exchange(_hovered, chain);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(chain, node) == 0) Send(node, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<Node>& node : chain) {
        if (std::ranges::count(before, node) == 0) Send(node, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerRouter::Drag(Gesture& gesture, const PointerEvent& event) {
    if (!gesture.dragged) return;
    if (!gesture.dragging) {
        // Pressed at 100 and moved to 110, the distance of 10 sends nothing; at 115 the drag
        // begins, and the same move also sends the first OnDrag.
        if ((event.WorldPosition() - ScreenToWorld(gesture.start)).Length() < DragThreshold) return;
        gesture.dragging = true;
        gesture.clicked = nullptr;
        // The pressed node is taken out of the gesture as it is told, so that End does not send it
        // a second OnPointerUp.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, {}), &PressHandler::OnPointerUp, event);
        Send(gesture.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(gesture.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Press(PointerButton button) {
    // Closes a gesture whose release never came; with no hit it cannot count as a click.
    End(button, nullptr);
    const Ref<Node> hit = Hit();
    Gesture& gesture = GestureOf(button) = {.held = true,
                                            .start = _position,
                                            .pressed = NearestWith<PressHandler>(hit),
                                            .clicked = NearestWith<ClickHandler>(hit),
                                            .dragged = NearestWith<DragHandler>(hit)};
    Send(gesture.pressed, &PressHandler::OnPointerDown, EventFor(button, hit));
}

void PointerRouter::Release(PointerButton button) {
    End(button, Hit());
}

void PointerRouter::End(PointerButton button, const Ref<Node>& hit) {
    // Built before the gesture is cleared, since EventFor reads the press position from it.
    const PointerEvent event = EventFor(button, hit);
    const Gesture gesture = std::exchange(GestureOf(button), {});
    Send(gesture.pressed, &PressHandler::OnPointerUp, event);
    // Compares the nearest click handlers, not the hits, so pressing one child of a button and
    // releasing over another still clicks.
    if (gesture.clicked == NearestWith<ClickHandler>(hit)) Send(gesture.clicked, &ClickHandler::OnPointerClick, event);
    if (gesture.dragging) Send(gesture.dragged, &DragHandler::OnEndDrag, event);
}

void PointerRouter::Turn(Vec2 wheel) {
    PointerEvent event = EventFor(PointerButton::Left, Hit());
    event.wheel = wheel;
    Send(NearestWith<WheelHandler>(event.hit), &WheelHandler::OnWheel, event);
}

// Input calls this each frame while uiEnabled is false; once gestures and hover are empty,
// repeating it sends nothing.
void PointerRouter::Cancel() {
    for (const PointerButton button : AllButtons) End(button, nullptr);
    Hover(EventFor(PointerButton::Left, nullptr));
}

}  // namespace velmor
