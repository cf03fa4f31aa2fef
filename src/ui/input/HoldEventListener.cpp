/*
 * A press starts a timer that `OnUpdate` advances; reaching `holdTimes` raises the hold, an
 * earlier release the click.
 */
#include "ui/input/HoldEventListener.h"

#include "platform/scene/Scene.h"

namespace velmor {

void HoldEventListener::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    nowHoldTime = 0;
    isHanding = true;
}

void HoldEventListener::OnUpdate() {
    if (!isHanding) return;
    nowHoldTime += Time().delta;
    if (nowHoldTime < holdTimes) return;
    // Cleared before the handlers run, so one press can't raise the hold twice.
    isHanding = false;
    InvokeAll(holdCalls);
    onHold();
}

void HoldEventListener::OnPointerUp(const PointerEvent& event) {
    isHanding = false;
    Selectable::OnPointerUp(event);
    // The time survives the hold, which is how the release knows not to click.
    if (!IsInteractable() || nowHoldTime >= holdTimes) return;
    InvokeAll(clickCalls);
    onClick();
}

}  // namespace velmor
