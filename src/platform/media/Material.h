#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"

namespace velmor {

/// A copyable bag of named numbers and textures. Drawing reads "MainTexture" of particles, a sprite sheet's cells
/// ("_HriCount", "_VerCount", "_AllCount", "_Speed"), a "Mask" texture and an outline ("OutlineWidth", "_ScaleRate");
/// see `DrawList`.
struct Material {
    static constexpr const char* MainTexture = "MainTexture";

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, TexturePtr, std::less<>> textures;
};
using MaterialPtr = std::shared_ptr<Material>;

/// `<material><float name="Width" value="2"/><texture name="Mask" value="Kit/disc"/></material>`
void ParseField(MaterialPtr& field, const TemplateElement& source);

}  // namespace velmor
