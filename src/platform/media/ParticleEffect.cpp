/*
 * Computes every mote anew from the game time and its index, with no state kept between frames.
 */
#include "platform/media/ParticleEffect.h"

#include "platform/scene/Scene.h"

namespace velmor {
namespace {

/// In [0, 1), and unrelated from one seed to the next.
float Scatter(std::uint32_t seed) {
    seed = (seed ^ seed >> 16) * 0x45D9F3Bu;
    seed = (seed ^ seed >> 16) * 0x45D9F3Bu;
    return static_cast<float>((seed ^ seed >> 16) & 0xFFFF) / 0x10000;
}

}  // namespace

void ParticleEffect::BuildMesh(Mesh& mesh) {
    for (int i = 0; i < count; ++i) {
        // The whole part counts lives and the fraction is the age. At time 5 with lifetime 2, mote
        // 4 of 16 is at 2.5 + 0.25 = 2.75, which is age 0.75 in life 2.
        const float lives = Time().gameTime / std::max(lifetime, 0.01f) + static_cast<float>(i) / count;
        const float age = lives - std::floor(lives);
        // Three seeds for each mote and life, here (2 * 16 + 4) * 3 = 108 to 110, so a mote jumps
        // to a new place only between lives, when it is invisible.
        const std::uint32_t seed = (static_cast<std::uint32_t>(lives) * count + i) * 3;
        const Vec2 center = OwnNode().LocalRect().At({Scatter(seed), Scatter(seed + 1)}) + drift * age;
        const Vec2 half = Vec2{size, size} * (0.25f + Scatter(seed + 2) / 4);
        const Color color = GetColor().WithAlpha(GetColor().a * std::sin(age * 180 * RadiansPerDegree));
        mesh.AddQuad(Rect::FromCorners(center - half, center + half), color.ToBytes(), {0, 0, 1, 1});
    }
}

TexturePtr ParticleEffect::MeshTexture() const {
    return material && material->textures.contains(Material::MainTexture) ? material->textures.at(Material::MainTexture)
                                                                          : nullptr;
}

}  // namespace velmor
