/*
 * Drives a list through three states. A drag sets None, its end sets WaitFixPos, and once the list
 * is slow enough the item nearest to fixCenter is chosen and FixPosing moves it there. The two
 * per-frame steps check the state first and give up when it is no longer theirs, so a new drag
 * ends either one.
 */
#include "ui/scroll/FixPosScrollRectCtrl.h"

#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"

namespace velmor {
namespace {

float Squared(float value) {
    return value * value;
}

}  // namespace

void FixPosScrollRectCtrl::OnBeginDrag(const PointerEvent& event) {
    if (!scrollRect) return;
    scrollRect->OnBeginDrag(event);
    fixPosState = FixPosState::None;
}

void FixPosScrollRectCtrl::OnDrag(const PointerEvent& event) {
    if (!scrollRect) return;
    scrollRect->OnDrag(event);
    fixPosState = FixPosState::None;
}

void FixPosScrollRectCtrl::OnEndDrag(const PointerEvent& event) {
    if (!scrollRect) return;
    scrollRect->OnEndDrag(event);
    fixPosState = FixPosState::WaitFixPos;
    SchudleManger::I().PerFrame({this, &FixPosScrollRectCtrl::WaitUpdate});
}

bool FixPosScrollRectCtrl::WaitUpdate(float, int) {
    if (fixPosState != FixPosState::WaitFixPos || !scrollRect || scrollItems.empty()) return false;
    // A half length of 100 at 60 frames a second gives a limit of about 167, so the wait ends at
    // roughly 12.9 units a frame.
    if (Squared(scrollRect->velocity.Length()) > Squared(itemHalfLength) * Time().delta) return true;
    FixPosition();
    return false;
}

Vec2 FixPosScrollRectCtrl::WayToCenter(const Ref<Node>& item) const {
    return fixCenter - scrollRect->GetNode()->ToLocal(item->WorldPosition());
}

void FixPosScrollRectCtrl::FixPosition() {
    if (!scrollRect || scrollItems.empty()) return;
    const auto distance = [this](const Ref<Node>& item) { return WayToCenter(item).Length(); };
    JumpToItem(std::ranges::min(scrollItems, {}, distance), fixPosMaxUseTime);
}

void FixPosScrollRectCtrl::JumpToItem(const Ref<Node>& target, float useTime) {
    if (std::ranges::count(scrollItems, target) == 0) return;
    selectItem = target;
    // Otherwise the list's own glide would add to the snap and carry the item past the point.
    scrollRect->velocity = {};
    _way = WayToCenter(target);
    _travelled = {};
    // With a half length of 100, an item 50 away takes a quarter of useTime, and one 100 or more
    // away takes all of it.
    fixPosUseTime = std::min(1.0f, Squared(_way.Length() / itemHalfLength)) * useTime;
    fixPosState = FixPosState::FixPosing;
    SchudleManger::I().RemoveLoopSchudle({this, &FixPosScrollRectCtrl::FixingUpdate});
    SchudleManger::I().PerFrame({this, &FixPosScrollRectCtrl::FixingUpdate});
}

bool FixPosScrollRectCtrl::FixingUpdate(float passTime, int) {
    if (fixPosState != FixPosState::FixPosing) return false;
    const bool arrived = passTime >= fixPosUseTime;
    const Vec2 now = NodeExtention::AccelerateMoveLerp({}, _way, fixPosUseTime, passTime);
    // The list takes offsets, not positions: if the way covered goes from 20 to 45, this step
    // moves it by 25.
    scrollRect->DoMoveItems(now - std::exchange(_travelled, now));
    FixUpdate();
    if (arrived) OnFixFinish(selectItem);
    return !arrived;
}

}  // namespace velmor
