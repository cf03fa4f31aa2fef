/*
 * Passes pointer events to handlers while `interactable` is set. A press is also forwarded as an
 * enter to the listener under the pointer, which applies its own `interactable`.
 */
#include "ui/input/PointerListeners.h"

#include "platform/input/PointerRouter.h"
#include "platform/widgets/Camera.h"

namespace velmor {
namespace {

void Raise(const std::vector<MethodCall>& calls, const Event<>& listeners) {
    InvokeAll(calls);
    listeners();
}

}  // namespace

void PointerInOutListener::OnPointerEnter(const PointerEvent&) {
    if (interactable) Raise(inCalls, onPointerIn);
}

void PointerInOutListener::OnPointerExit(const PointerEvent&) {
    if (interactable) Raise(outCalls, onPoinerOut);
}

void PointerDonwUpListener::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    Raise(downCalls, onPointerDown);
    // The hit test follows the press handlers, so it sees changes they made to the scene.
    if (const auto entered = CheckHavePointerInOutListener(event)) entered->OnPointerEnter(event);
}

void PointerDonwUpListener::OnPointerUp(const PointerEvent&) {
    if (interactable) Raise(upCalls, onPoinerUp);
}

Ref<PointerInOutListener> PointerDonwUpListener::CheckHavePointerInOutListener(const PointerEvent& eventData) {
    const auto hits = PointerRouter::Raycast(eventData.position);
    // Only the topmost node counts: one without a listener hides any listener beneath it.
    return hits.empty() ? nullptr : hits.front()->Get<PointerInOutListener>();
}

void PointerMoveListener::OnStart() {
    _camera = Camera::Main();
}

void PointerMoveListener::OnDrag(const PointerEvent& event) {
    // Looked up again if there was no main camera at the start; until one is found, drags are not
    // reported.
    if (!_camera) _camera = Camera::Main();
    if (interactable && _camera) onPointerMove(_camera->ScreenToWorldPoint(event.position));
}

}  // namespace velmor
