#pragma once

#include "platform/widgets/Image.h"

namespace velmor {

/// Puts a sprite-sheet material on its node's image and tells it the sheet's grid and speed.
class SpriteAnimatonCtrl : public Component {
public:
    TEMPLATE_FIELDS(Component, widthCount, heightCount, allCount, speed, animationMaterial)

    int widthCount = 0;
    int heightCount = 0;
    /// How many of the cells are frames.
    int allCount = 0;
    float speed = 1;
    /// Not copied: all its users see the values set last.
    MaterialPtr animationMaterial;

protected:
    void OnStart() override;
};

}  // namespace velmor
