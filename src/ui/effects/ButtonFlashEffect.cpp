/*
 * Swaps a private copy of the material into the image at start, then writes the fields into that
 * copy.
 */
#include "ui/effects/ButtonFlashEffect.h"

#include <utility>

namespace velmor {

void ButtonFlashEffect::OnStart() {
    const auto spriteImage = OwnNode().Get<Image>();
    if (!spriteImage || !LightMaterial) return;
    lightMaterial = std::make_shared<Material>(*LightMaterial);
    noLightMaterial = std::exchange(spriteImage->material, lightMaterial);
    DoInit();
}

// Later changes to the fields show only after another call. Before OnStart has made the copy, it
// does nothing.
void ButtonFlashEffect::DoInit() {
    if (!lightMaterial) return;
    lightMaterial->textures["_SourceNewTex_1"] = LightSprite ? LightSprite->texture : nullptr;
    lightMaterial->floats["AnimatedMouvementUV_X_1"] = OffsetX;
    lightMaterial->floats["AnimatedMouvementUV_Y_1"] = OffsetY;
    lightMaterial->floats["AnimatedMouvementUV_Speed_1"] = MoveSpeed;
    lightMaterial->floats["_Add_Fade_1"] = LightAlpha;
}

}  // namespace velmor
