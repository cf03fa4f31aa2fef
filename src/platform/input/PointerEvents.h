#pragma once

// A component takes pointer events by implementing these interfaces. An event goes to the topmost graphic that
// catches the pointer and rises from there to the first node with a running handler; all handlers on that node get it.

#include "platform/scene/Node.h"

namespace velmor {

enum class PointerButton { Left, Right, Middle };

/// Positions are screen pixels from the lower left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event of this pointer.
    Vec2 delta;
    /// Notches; y is positive away from the player.
    Vec2 wheel;
    PointerButton button = PointerButton::Left;
    /// The node of the topmost graphic under the pointer.
    Ref<Node> hit;

    /// Through the main camera.
    Vec2 WorldPosition() const;
};

struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the pointer is by then; also when the press turns into another node's drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct ClickHandler {
    virtual ~ClickHandler() = default;
    /// Pressed and released over this handler, with no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these reach every node from the graphic upwards.
struct HoverHandler {
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    /// When false, drags rise past this handler.
    virtual bool AcceptsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct WheelHandler {
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace velmor
