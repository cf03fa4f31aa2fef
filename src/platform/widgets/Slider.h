#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Selectable.h"
#include "shared/core/Event.h"

namespace velmor {

/// A value between two limits, set from left to right by pressing or dragging.
class Slider : public Selectable, public DragHandler {
public:
    TEMPLATE_FIELDS(Selectable, _value, _min, _max, _wholeNumbers, fill, handle)

    float Value() const { return _value; }
    /// Clamps the value, and reports a real change only.
    void SetValue(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    /// The value moves into the new range.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

    /// Optional: an image that fills up, and a node that runs along the width of its parent.
    Ref<Image> fill;
    Ref<Node> handle;
    Event<float> onValueChanged;

protected:
    void OnCreate() override { ShowValue(); }

private:
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
};

}  // namespace velmor
