#pragma once

#include "platform/widgets/Button.h"

namespace velmor {

/// A button that shrinks while it is pressed.
class ScaleButton : public Button {
public:
    TEMPLATE_FIELDS(Button, PressScale, AniTime, beforeScale)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Vec2 PressScale{0.85f, 0.85f};
    float AniTime = 0.2f;
    Vec2 beforeScale{1, 1};
};

}  // namespace velmor
