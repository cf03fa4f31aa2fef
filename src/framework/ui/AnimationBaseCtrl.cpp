/*
 * Starts playback by itself, at once or after a positive delay, and stores each new state before
 * the listener hears of it.
 */
#include "framework/ui/AnimationBaseCtrl.h"

#include "framework/SchudleManger.h"

namespace velmor {

void AnimationBaseCtrl::OnStart() {
    if (!IsAtuoPlay) return;
    AutoPlayDelay > 0 ? SchudleManger::I().Schudle({this, &AnimationBaseCtrl::Play}, AutoPlayDelay) : Play();
}

void AnimationBaseCtrl::ChangeState(PlayState state) {
    _state = state;
    FunHelper::SafeInvoke(OnStateChange, this);
}

}  // namespace velmor
