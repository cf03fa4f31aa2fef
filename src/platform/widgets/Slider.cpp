/*
 * Maps pointer positions to a value between two limits; pointer input and changes of the limits
 * all pass through `SetValue`, which stores, shows and then reports.
 */
#include "platform/widgets/Slider.h"

namespace velmor {

void Slider::SetValue(float value) {
    if (_wholeNumbers) value = std::round(value);
    // Clamping follows rounding, so the limits win: with a maximum of 2.5, 2.5 rounds to 3 and
    // ends as 2.5. A reversed range, or NaN, gives the minimum.
    value = value > _min ? std::min(value, std::max(_max, _min)) : _min;
    const bool changed = std::exchange(_value, value) != value;
    // Runs even for an unchanged value, since new limits move the fraction.
    ShowValue();
    if (changed) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node& track = handle ? *handle->Parent() : OwnNode();
    const Rect& rect = track.LocalRect();
    if (!IsInteractable() || event.button != PointerButton::Left || rect.width <= 0) return;
    SetValue(Lerp(_min, _max, (track.ToLocal(event.WorldPosition()).x - rect.x) / rect.width));
}

void Slider::ShowValue() {
    const float fraction = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (fill) fill->SetFillAmount(fraction);
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}  // namespace velmor
