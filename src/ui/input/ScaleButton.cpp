/*
 * Tweens the node to `PressScale` on a press and back on release or exit.
 */
#include "ui/input/ScaleButton.h"

#include "platform/anim/Tween.h"

namespace velmor {

void ScaleButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (IsInteractable()) Tweens::Scale(GetNode(), PressScale, AniTime);
}

void ScaleButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Not tied to `IsInteractable`, so a button disabled during the press still regains its size.
    Tweens::Scale(GetNode(), beforeScale, AniTime);
}

void ScaleButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    Tweens::Scale(GetNode(), beforeScale, AniTime);
}

}  // namespace velmor
