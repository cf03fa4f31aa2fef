#pragma once

#include "platform/input/PointerEvents.h"
#include "platform/widgets/Graphic.h"

namespace velmor {

/// Base of the controls. It darkens the graphics on and below its node while pressed or not interactable.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    TEMPLATE_FIELDS(Component, _interactable, pressedShade, disabledShade)

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent& event) override;

    Color pressedShade{0.82f, 0.82f, 0.86f};
    Color disabledShade{0.55f, 0.53f, 0.62f};

protected:
    void OnEnable() override;
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);
    void ShowState();

    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace velmor
