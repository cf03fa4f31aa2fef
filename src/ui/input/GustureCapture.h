#pragma once

#include "framework/ui/Axis.h"
#include "platform/input/PointerEvents.h"
#include "shared/core/Event.h"

namespace velmor {

/// Recognises a swipe along one axis.
class GustureCapture : public Component, public DragHandler {
public:
    TEMPLATE_FIELDS(Component, Dir, MissRate, OprationRate, SendToParent)

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

    Axis Dir = Axis::X;
    /// Gets the signed length of the swipe in screen pixels.
    Event<float> OnGustureEnd;
    /// A swipe must be longer than this fraction of the screen.
    float MissRate = 0.05f;
    /// The least seconds from one swipe to the start of the next.
    float OprationRate = 0.3f;
    /// Lets the nearest capture further up judge the same drags.
    bool SendToParent = false;

private:
    float Along(Vec2 vector) const { return Dir == Axis::X ? vector.x : vector.y; }
    void DoSendParent(void (GustureCapture::*handler)(const PointerEvent&), const PointerEvent& event);

    bool isWaitPreeUp = false;
    float lastOpationTime = 0;
};

}  // namespace velmor
