#pragma once

#include "ui/scroll/LoopDynamicScrollRect.h"

namespace velmor {

/// Passes drags on to an endless list and, once that has nearly stopped, snaps the nearest item onto a point.
class FixPosScrollRectCtrl : public Component, public DragHandler {
public:
    TEMPLATE_FIELDS(Component, scrollRect, fixCenter, fixPosMaxUseTime, itemHalfLength, scrollItems)

    void FixPosition();
    /// Only to one of `scrollItems`. A way shorter than half an item takes less than `useTime`.
    void JumpToItem(const Ref<Node>& target, float useTime);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<LoopDynamicScrollRect> scrollRect;
    /// In the space of the list's node.
    Vec2 fixCenter;
    float fixPosMaxUseTime = 1;
    float itemHalfLength = 100;
    Ref<Node> selectItem;
    std::vector<Ref<Node>> scrollItems;
    /// After every step of a snap.
    Action FixUpdate;
    Callback<void(Ref<Node>)> OnFixFinish;

private:
    enum class FixPosState { None, WaitFixPos, FixPosing };

    Vec2 WayToCenter(const Ref<Node>& item) const;
    bool WaitUpdate(float passTime, int callTimes);
    bool FixingUpdate(float passTime, int callTimes);

    FixPosState fixPosState = FixPosState::None;
    Vec2 _way;
    Vec2 _travelled;
    float fixPosUseTime = 0;
};

/// Hands the drags on its node, such as a button in the list, to the snapping list.
class FixPosScrollRectEventBloack : public Component, public DragHandler {
public:
    TEMPLATE_FIELDS(Component, fixPosScrollRectCtrl)

    void OnBeginDrag(const PointerEvent& event) override {
        if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override {
        if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnDrag(event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (fixPosScrollRectCtrl) fixPosScrollRectCtrl->OnEndDrag(event);
    }

    Ref<FixPosScrollRectCtrl> fixPosScrollRectCtrl;
};

}  // namespace velmor
