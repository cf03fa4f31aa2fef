#pragma once

#include "app/defines/FlyObjType.h"
#include "platform/scene/Node.h"

namespace velmor {

enum class FlyMoveType { Line, Curve, Bezier };

/// One request for copies of an icon to fly, one after another, between two world points.
struct MultipleFlyData {
    using FlierCallback = Callback<void(int index, Ref<Node> flier)>;

    /// What is copied; without it, the built-in object of `objType`.
    Ref<Node> original;
    FlyObjType objType = FlyObjType::None;
    int count = 1;
    int maxCount = 7;
    /// Of one flight.
    float time = 1;
    /// Between two launches.
    float interval = 0.2f;
    Vec2 startPos;
    Vec2 endPos;
    /// Otherwise a flier stays where it arrives, and is the caller's.
    bool isDestroy = true;
    FlyMoveType moveType = FlyMoveType::Bezier;
    FlierCallback perStart;
    FlierCallback perFinish;
    /// One `interval` after the last arrival; never, when there is nothing to copy.
    Action finish;
};

}  // namespace velmor
