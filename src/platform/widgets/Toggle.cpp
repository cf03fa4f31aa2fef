/*
 * Flips a flag on a left click, switches the two optional nodes to match, and calls listeners
 * last, after the display.
 */
#include "platform/widgets/Toggle.h"

namespace velmor {

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    ShowValue();
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left && IsInteractable()) SetOn(!_isOn);
}

void Toggle::ShowValue() {
    if (whenOn) whenOn->SetActive(_isOn);
    if (whenOff) whenOff->SetActive(!_isOn);
}

}  // namespace velmor
