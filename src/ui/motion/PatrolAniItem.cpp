/*
 * Plays out one waypoint's share of a patrol. Leave starts a tween to the goal, the tween's
 * completion calls Arrive on that goal, and Arrive has the controller continue, either at once or
 * after StopTime. Listeners on the player hear of both ends of a leg.
 */
#include "ui/motion/PatrolAniItem.h"

#include "framework/SchudleManger.h"
#include "shared/core/Guard.h"

namespace velmor {

void PatrolAniItem::Arrive(Ref<PatrolAniItem> from) {
    if (!Ctrl || !Ctrl->Player) return;
    if (!from) Ctrl->Player->SetWorldPosition(OwnNode().WorldPosition());
    const int run = Ctrl->_run;
    CallPlayerEvent([&](IPatrolAniPlayer& player) { player.OnArrive(from, this); });
    // Continuing after a listener's Play or Stop would set off a leg that the call had just ended.
    if (!Ctrl || Ctrl->_run != run) return;
    if (Type == ItemType::Point) return Ctrl->Contiune();
    SchudleManger::I().Schudle({Ctrl, &PatrolAniCtrl::Contiune}, StopTime);
}

void PatrolAniItem::Leave(Ref<PatrolAniItem> to) {
    if (!Ctrl || !Ctrl->Player) return;
    const bool ownPace = SpeedFrom == SpeedUse::UseSelf;
    const float speed = std::abs(ownPace ? SelfSpeed : Ctrl->Speed);
    const Vec2 goal = to->GetNode()->WorldPosition();
    if (speed > 0) {  // without one, the player never gets there
        // A goal 200 units from this waypoint takes 4 seconds at speed 50.
        Ctrl->_leg = Tweens::Move(Ctrl->Player, goal, (goal - OwnNode().WorldPosition()).Length() / speed)
                         ->SetEase(ownPace ? SelfMoveType : Ctrl->MoveType)
                         ->OnComplete({to, [to, from = Ref(this)] { to->Arrive(from); }});
    }
    CallPlayerEvent([&](IPatrolAniPlayer& player) { player.OnLeave(to, this); });
}

void PatrolAniItem::CallPlayerEvent(const std::function<void(IPatrolAniPlayer&)>& action) const {
    if (!Ctrl || !Ctrl->Player) return;
    for (const auto& listener : Ctrl->Player->GetAll<IPatrolAniPlayer>()) {
        // Caught for each listener by itself, so that one that throws neither silences the rest
        // nor halts the patrol.
        try {
            if (listener) action(*listener);
        } catch (const std::exception& error) {
            Faults::Record(error);
        }
    }
}

}  // namespace velmor
