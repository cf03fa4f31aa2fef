#pragma once

#include "platform/scene/Scene.h"

namespace velmor {

/// Spins its node at a constant rate.
class RotationBack : public Component {
public:
    TEMPLATE_FIELDS(Component, rotatSpeed)

    /// Degrees a second about each axis.
    Vec3 rotatSpeed{0, 0, 30};

protected:
    void OnUpdate() override {
        OwnNode().SetTilt(OwnNode().Tilt() + rotatSpeed.XY() * Time().delta);
        OwnNode().SetRotation(OwnNode().Rotation() + rotatSpeed.z * Time().delta);
    }
};

}  // namespace velmor
