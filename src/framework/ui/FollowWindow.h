#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Marks a screen whose layout stretches with the window beyond the root canvas, up to `maxSize`. While every open
/// screen that fills the stage can stretch so, the stage follows the window (`StageFrame`).
class FollowWindow : public Component {
public:
    TEMPLATE_FIELDS(Component, maxSize)

    /// The largest frame, in world units, that the screen's layout still fills; 0 on an axis is no bound on it, and
    /// a bound within the canvas's own size keeps the frame to the canvas on that axis.
    Vec2 maxSize;
};

}  // namespace velmor
