#pragma once

#include "platform/widgets/Image.h"

namespace velmor {

/// Gives its node's image a copy of a light-sweep material, and that copy its settings.
class ButtonFlashEffect : public Component {
public:
    TEMPLATE_FIELDS(Component, LightMaterial, LightSprite, OffsetX, OffsetY, MoveSpeed, LightAlpha)

    /// Writes the settings into the copy, once there is one.
    void DoInit();

    MaterialPtr LightMaterial;
    SpritePtr LightSprite;
    float OffsetX = 0;
    float OffsetY = 0;
    float MoveSpeed = 1;
    float LightAlpha = 1;

protected:
    void OnStart() override;

private:
    MaterialPtr lightMaterial;
    MaterialPtr noLightMaterial;
};

}  // namespace velmor
