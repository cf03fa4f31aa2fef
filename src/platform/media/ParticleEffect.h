#pragma once

#include "platform/widgets/Graphic.h"

namespace velmor {

/// Motes that drift through the node's rectangle, fading in and out. They show the material's main texture.
/// Their places follow from the time alone, so that decoration never draws on the game's chance.
class ParticleEffect : public Graphic {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Graphic, count, size, lifetime, drift)

    int count = 16;
    float size = 24;
    float lifetime = 2;
    /// How far a mote gets in its life.
    Vec2 drift{0, 40};

protected:
    void OnUpdate() override { MarkDirty(); }
    void BuildMesh(Mesh& mesh) override;
    TexturePtr MeshTexture() const override;
};

}  // namespace velmor
