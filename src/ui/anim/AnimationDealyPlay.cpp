#include "ui/anim/AnimationDealyPlay.h"

#include "framework/SchudleManger.h"
#include "shared/math/RandomHelper.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

void AnimationDealyPlay::PlayAni() {
    // Without a clip and a pause, the repeats would never leave the scheduler's pass.
    if (!Animation || !Animation->State()) return;
    AnimationExtension::OrderPlay(Animation);
    if (isLoop) PlanPlay(Animation->Length());
}

void AnimationDealyPlay::PlanPlay(float secondsBeforePause) {
    const float pause = RandomHelper::Random(DealyRange.x, DealyRange.y);
    SchudleManger::I().Schudle({this, &AnimationDealyPlay::PlayAni}, secondsBeforePause + pause);
}

}  // namespace velmor
