#pragma once

#include "ui/motion/PatrolAniCtrl.h"

namespace velmor {

/// For components on a patrol's player. `item` is the waypoint that reports; `from` is empty at the start.
struct IPatrolAniPlayer {
    virtual ~IPatrolAniPlayer() = default;
    virtual void OnArrive(Ref<PatrolAniItem> from, Ref<PatrolAniItem> item) = 0;
    virtual void OnLeave(Ref<PatrolAniItem> to, Ref<PatrolAniItem> item) = 0;
};

/// A waypoint of a patrol.
class PatrolAniItem : public Component {
public:
    enum class ItemType { Point, NeedStop };
    enum class SpeedUse { UseCtrl, UseSelf };

    TEMPLATE_FIELDS(Component, Index, Type, StopTime, SpeedFrom, SelfSpeed, SelfMoveType)

    virtual void Arrive(Ref<PatrolAniItem> from);
    virtual void Leave(Ref<PatrolAniItem> to);
    /// On each of the player's components that listens; what they throw is dropped.
    void CallPlayerEvent(const std::function<void(IPatrolAniPlayer&)>& action) const;

    Ref<PatrolAniCtrl> Ctrl;
    int Index = 0;
    ItemType Type = ItemType::Point;
    float StopTime = 0;
    /// Whose speed and ease the leg from here has.
    SpeedUse SpeedFrom = SpeedUse::UseCtrl;
    float SelfSpeed = 0;
    Ease SelfMoveType = Ease::Linear;
};
DESCRIBE_ENUM(PatrolAniItem::ItemType, "PatrolAniItem+ItemType", Point, NeedStop)
DESCRIBE_ENUM(PatrolAniItem::SpeedUse, "PatrolAniItem+SpeedUse", UseCtrl, UseSelf)

}  // namespace velmor
