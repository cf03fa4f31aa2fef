#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/input/PointerEvents.h"

namespace velmor {

/// Turns what the pointer does into events for the components under it.
class PointerRouter {
public:
    /// The nodes whose graphics catch the pointer at a screen point, topmost first.
    static std::vector<Ref<Node>> Raycast(Vec2 screenPoint);

    /// Starts a frame. Within one, the pointer is hit tested once for each place that it is at, and what a press,
    /// a release or the wheel meets there is what the move there found.
    void BeginFrame() { _hitPlace.reset(); }
    void Move(Vec2 position);
    void Press(PointerButton button);
    void Release(PointerButton button);
    void Turn(Vec2 wheel);
    /// Ends presses and drags without a click, and forgets what was hovered.
    void Cancel();

private:
    struct Gesture {
        bool held = false;
        bool dragging = false;
        Vec2 start;
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
    };

    PointerEvent EventFor(PointerButton button, Ref<Node> hit) const;
    void Hover(const PointerEvent& event);
    void Drag(Gesture& gesture, const PointerEvent& event);
    void End(PointerButton button, const Ref<Node>& hit);
    Gesture& GestureOf(PointerButton button) { return _gestures[static_cast<int>(button)]; }
    /// The topmost node under the pointer, where it is now.
    Ref<Node> Hit();

    Vec2 _position;
    std::optional<Vec2> _hitPlace;
    Ref<Node> _hit;
    std::array<Gesture, 3> _gestures;
    std::vector<Ref<Node>> _hovered;
};

}  // namespace velmor
