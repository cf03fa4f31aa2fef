/*
 * Keeps the pressed and interactable flags of a control and shows them as a shade on its graphics,
 * which is recomputed only when a flag really changes; being disabled outranks being pressed.
 */
#include "platform/widgets/Selectable.h"

namespace velmor {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) ShowState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    SetPressed(event.button == PointerButton::Left);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::OnEnable() {
    // Disabling clears the press, so only the non-interactable look needs applying here.
    if (!_interactable) ShowState();
}

void Selectable::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) ShowState();
}

void Selectable::ShowState() {
    const Color shade = !_interactable ? disabledShade : _pressed ? pressedShade : colors::White;
    for (const Ref<Graphic>& graphic : OwnNode().GetAllBelow<Graphic>(Inactive::Include)) {
        // Graphics under a nested control are left to that control.
        if (graphic->GetNode()->GetAbove<Selectable>() == this) graphic->SetShade(shade);
    }
}

}  // namespace velmor
