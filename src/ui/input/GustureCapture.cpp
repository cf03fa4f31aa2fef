/*
 * A drag's start arms the capture if the last swipe is long enough ago, and its end measures the
 * way from press to release.
 */
#include "ui/input/GustureCapture.h"

#include "platform/scene/Scene.h"

namespace velmor {

void GustureCapture::OnBeginDrag(const PointerEvent& event) {
    if (Time().gameTime - lastOpationTime > OprationRate) isWaitPreeUp = true;
    DoSendParent(&GustureCapture::OnBeginDrag, event);
}

void GustureCapture::OnEndDrag(const PointerEvent& event) {
    if (isWaitPreeUp && !OnGustureEnd.IsEmpty()) {
        // A drag that is too short disarms too but leaves the time alone, so the next may start at
        // once.
        isWaitPreeUp = false;
        const float distance = Along(event.position - event.pressPosition);
        // On a screen 1920 wide, 0.05 demands more than 96 pixels, in either direction.
        if (std::abs(distance) > Along(Scene::Current().screenSize) * MissRate) {
            lastOpationTime = Time().gameTime;
            OnGustureEnd(distance);
        }
    }
    DoSendParent(&GustureCapture::OnEndDrag, event);
}

void GustureCapture::DoSendParent(void (GustureCapture::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (!SendToParent || !GetNode() || !OwnNode().Parent()) return;
    // Only the nearest capture is tried; its own `SendToParent` decides whether the event goes
    // further.
    const auto outer = OwnNode().Parent()->GetAbove<GustureCapture>();
    if (outer && outer->GetNode()->IsActive()) (*outer.*handler)(event);
}

}  // namespace velmor
