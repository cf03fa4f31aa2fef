#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Base of small scripted animations: the play mode, the automatic start and the state.
class AnimationBaseCtrl : public Component {
public:
    enum class LoopType { Onece, Loop, Yoyo };
    enum class PlayState { Init, Playing, Stop, PlayEnd };

    TEMPLATE_FIELDS(Component, PlayType, IsAtuoPlay, AutoPlayDelay)

    /// Overrides call these first.
    virtual void Play() { ChangeState(PlayState::Playing); }
    virtual void Stop() { ChangeState(PlayState::Stop); }

    PlayState State() const { return _state; }

    LoopType PlayType = LoopType::Loop;
    bool IsAtuoPlay = true;
    float AutoPlayDelay = 0;
    Callback<void(Ref<AnimationBaseCtrl>)> OnStateChange;

protected:
    void OnStart() override;
    void ChangeState(PlayState state);

private:
    PlayState _state = PlayState::Init;
};
DESCRIBE_ENUM(AnimationBaseCtrl::LoopType, "CFramework.AnimationBaseCtrl+LoopType", Onece, Loop, Yoyo)

}  // namespace velmor
