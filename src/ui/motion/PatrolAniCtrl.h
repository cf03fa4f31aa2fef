#pragma once

#include "framework/ui/AnimationBaseCtrl.h"
#include "platform/anim/Tween.h"

namespace velmor {

class PatrolAniItem;

/// Moves a node from waypoint to waypoint: the children that have a `PatrolAniItem`.
class PatrolAniCtrl : public AnimationBaseCtrl {
public:
    TEMPLATE_FIELDS(AnimationBaseCtrl, Player, Speed, MoveType)

    /// Both call off the leg or the pause that is under way. `Play` begins at the first waypoint.
    void Play() override;
    void Stop() override;
    /// Sets off for the next waypoint, or ends the patrol.
    void Contiune();
    /// The waypoint that the player is at or heading for.
    int PlayIndex() const { return _playIndex; }

    Ref<Node> Player;
    /// World units a second.
    float Speed = 0;
    Ease MoveType = Ease::Linear;

protected:
    void OnCreate() override;

private:
    friend class PatrolAniItem;

    std::optional<int> NextIndex();
    void CallOff();

    std::vector<Ref<PatrolAniItem>> items;
    int _playIndex = 0;
    int playDir = 1;
    Ref<Tween> _leg;
    /// Counts the call-offs, so that a waypoint can tell when one came from a listener.
    int _run = 0;
};

}  // namespace velmor
