#pragma once

#include "platform/anim/ClipPlayer.h"

namespace velmor {

/// Plays a default clip after a random pause, and again a random pause after each end.
class AnimationDealyPlay : public Component {
public:
    TEMPLATE_FIELDS(Component, Animation, DealyRange, isLoop)

    void PlayAni();

    Ref<ClipPlayer> Animation;
    /// The shortest and the longest pause, in seconds.
    Vec2 DealyRange;
    bool isLoop = true;

protected:
    void OnStart() override { PlanPlay(0); }

private:
    void PlanPlay(float secondsBeforePause);
};

}  // namespace velmor
