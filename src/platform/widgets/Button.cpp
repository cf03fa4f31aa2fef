/*
 * Runs a button's calls and listeners on a left click while it is running and interactable.
 */
#include "platform/widgets/Button.h"

namespace velmor {

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsRunning() || !IsInteractable()) return;
    InvokeAll(calls);
    onClick();
}

}  // namespace velmor
