#pragma once

#include "platform/widgets/Selectable.h"
#include "shared/core/Event.h"

namespace velmor {

/// A control that a click turns on or off.
class Toggle : public Selectable, public ClickHandler {
public:
    TEMPLATE_FIELDS(Selectable, _isOn, whenOn, whenOff)

    bool IsOn() const { return _isOn; }
    /// Reports a real change only.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    /// Optional nodes that are active in one state only.
    Ref<Node> whenOn;
    Ref<Node> whenOff;
    Event<bool> onValueChanged;

protected:
    void OnCreate() override { ShowValue(); }

private:
    void ShowValue();

    bool _isOn = false;
};

}  // namespace velmor
