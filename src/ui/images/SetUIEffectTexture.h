#pragma once

#include "platform/media/ParticleEffect.h"

namespace velmor {

/// Gives the particle effect on its node a material of its own, with a sprite's texture.
class SetUIEffectTexture : public Component {
public:
    TEMPLATE_FIELDS(Component, sprite)

    SpritePtr sprite;

protected:
    void OnStart() override {
        const Ref<ParticleEffect> effect = OwnNode().Get<ParticleEffect>();
        if (!sprite || !effect) return;
        newMaterial = std::make_shared<Material>(effect->material ? *effect->material : Material());
        newMaterial->textures[Material::MainTexture] = sprite->texture;
        effect->material = newMaterial;
        effect->MarkDirty();
    }

    void OnDestroy() override {
        const Ref<ParticleEffect> effect = OwnNode().Get<ParticleEffect>();
        if (effect && effect->material == newMaterial) effect->material = nullptr;
    }

private:
    MaterialPtr newMaterial;
};

}  // namespace velmor
