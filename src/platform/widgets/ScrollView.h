#pragma once

#include "platform/input/PointerEvents.h"
#include "shared/core/Event.h"

namespace velmor {

enum class ScrollLimit { Elastic, Clamped, None };
DESCRIBE_ENUM(ScrollLimit, "ScrollLimit", Elastic, Clamped, None)

/// Moves a content node inside a viewport by drag and wheel. It does not clip: put a `ClipRect` on the viewport.
/// With the content anchored top left, its y is positive when scrolled down and its x negative when scrolled right.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    TEMPLATE_FIELDS(Component, content, viewport, horizontal, vertical, limit, inertia, wheelStep)

    /// x: 0 at the left, 1 at the right. y: 0 at the bottom, 1 at the top. Outside that range while overshooting.
    Vec2 NormalizedPosition() const;
    float VerticalPosition() const { return NormalizedPosition().y; }
    float HorizontalPosition() const { return NormalizedPosition().x; }
    /// Content that fits is put at the top, or the left, whatever the value.
    void SetVerticalPosition(float position) { SetPosition(&Vec2::y, position); }
    void SetHorizontalPosition(float position) { SetPosition(&Vec2::x, position); }

    bool IsDragging() const { return _dragging; }
    void StopMovement() { velocity = {}; }

    bool AcceptsDrag() const override { return horizontal || vertical; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Ref<Node> content;
    /// The view's own node when empty.
    Ref<Node> viewport;
    /// The axes on which the player can scroll. Code can move the content on either.
    bool horizontal = false;
    bool vertical = true;
    ScrollLimit limit = ScrollLimit::Elastic;
    bool inertia = true;
    float wheelStep = 90;
    /// Units a second.
    Vec2 velocity;
    /// Late in each frame in which the content has moved, for whatever reason; with the normalised position.
    Event<Vec2> onValueChanged;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The content's anchored positions at the normalised positions (0, 0) and (1, 1).
    struct Range {
        Vec2 atZero;
        Vec2 atOne;

        Vec2 Clamp(Vec2 position) const;
    };

    Range ScrollRange() const;
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    /// How far a position lies beyond the ends, on the axes that scroll.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 InContentSpace(const PointerEvent& event) const;
    void SetPosition(float Vec2::*axis, float position);
    void Coast(float seconds);

    bool _dragging = false;
    Vec2 _lastPointer;
    Vec2 _pull;  // how far the pointer has gone past an end
    std::optional<Vec2> _lastPosition;
};

}  // namespace velmor
