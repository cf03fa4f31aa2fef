#pragma once

// Components that hand pointer events on: first to the calls that a template lists, then to listeners in code.

#include "platform/input/PointerEvents.h"
#include "platform/scene/MethodTable.h"
#include "shared/core/Event.h"

namespace velmor {

class Camera;

/// Reports the pointer entering and leaving.
class PointerInOutListener : public Component, public HoverHandler {
public:
    TEMPLATE_FIELDS(Component, interactable, inCalls, outCalls)

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    bool interactable = true;
    std::vector<MethodCall> inCalls, outCalls;
    Event<> onPointerIn, onPoinerOut;
};

/// Reports presses and releases. A press also counts as entering the `PointerInOutListener` that it hits.
class PointerDonwUpListener : public Component, public PressHandler {
public:
    TEMPLATE_FIELDS(Component, interactable, downCalls, upCalls)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    /// The listener on the topmost node under the pointer, if that has one.
    static Ref<PointerInOutListener> CheckHavePointerInOutListener(const PointerEvent& eventData);

    bool interactable = true;
    std::vector<MethodCall> downCalls, upCalls;
    Event<> onPointerDown, onPoinerUp;
};

/// Reports where in the world the pointer is while it drags.
class PointerMoveListener : public Component, public DragHandler {
public:
    using MyPoinerMoveEvent = Event<Vec2>;

    TEMPLATE_FIELDS(Component, interactable)

    void OnDrag(const PointerEvent& event) override;

    bool interactable = true;
    MyPoinerMoveEvent onPointerMove;

protected:
    void OnStart() override;

private:
    Ref<Camera> _camera;
};

struct DragEventParm {
    Ref<Node> target;
    /// In screen pixels.
    Vec2 position;
};

/// Reports the three stages of a drag.
class DragEventListener : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag({GetNode(), event.position}); }
    void OnDrag(const PointerEvent& event) override { onDrag({GetNode(), event.position}); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag({GetNode(), event.position}); }

    Callback<void(DragEventParm)> onBeginDrag, onDrag, onEndDrag;
};

}  // namespace velmor
