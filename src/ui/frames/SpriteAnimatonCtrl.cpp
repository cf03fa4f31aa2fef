/*
 * Writes the counts and the speed into the material's float parameters once, at start, so later
 * changes to the fields do not reach it.
 */
#include "ui/frames/SpriteAnimatonCtrl.h"

namespace velmor {

void SpriteAnimatonCtrl::OnStart() {
    OwnNode().Get<Image>()->material = animationMaterial;
    auto& floats = Require(animationMaterial).floats;
    floats["_Speed"] = speed;
    floats["_HriCount"] = static_cast<float>(widthCount);
    floats["_VerCount"] = static_cast<float>(heightCount);
    floats["_AllCount"] = static_cast<float>(allCount);
}

}  // namespace velmor
