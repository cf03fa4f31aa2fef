// How rooms come to be unlocked, and how the map shows it.

#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerGD.h"
#include "app/player/PlayerGOD.h"
#include "app/services/ProjectExtent.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/ui/NodeExtention.h"
#include "lobby/LevelMapUICtrl.h"
#include "platform/anim/Tween.h"
#include "platform/widgets/Canvas.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {

// Collects rooms whose UnlockLevel the player has reached but which are not yet in UnlockLevels.
// With PlayerLevel 12, a room with UnlockLevel 10 joins the pending list and one with 15 does not.
// The list is kept in PlayerGOD, so the count check stops a room still waiting there from being
// added twice.
void LevelMapUICtrl::DoCheckOpenLevel() {
    for (const Slot& slot : _slots) {
        const int level = slot.config->Level;
        const bool isNew =
            PlayerGD::r().PlayerLevel >= slot.config->UnlockLevel && !PlayerGD::r().UnlockLevels.contains(level);
        if (isNew && std::ranges::count(PlayerGOD::r().TipUnlockLevels, level) == 0)
            PlayerGOD::w().TipUnlockLevels.push_back(level);
    }
    if (!PlayerGOD::r().TipUnlockLevels.empty()) _taskQuence.AddTask({this, &LevelMapUICtrl::UnlockNewestLevel});
}

// Needs a non-empty pending list, which DoCheckOpenLevel checks before it queues this task. Takes
// the last entry, the one added most recently.
void LevelMapUICtrl::UnlockNewestLevel() {
    std::vector<int>& pending = PlayerGOD::w().TipUnlockLevels;
    const int level = At(pending, SizeOf(pending) - 1);
    pending.pop_back();
    // Recorded before the animation starts, so the unlock does not depend on the sequence running
    // to its end.
    PlayerGD::w().UnlockLevels.insert(level);

    // The scroll takes 0.5 s, so the lock starts to open as the room arrives. The next task starts
    // at 1 s, halfway through the lock's one-second animation.
    Tweens::NewSequence()
        ->InsertCallback(0, {this, [=, this] { JumpToLevel(level, 0.5f); }})
        ->InsertCallback(0.5f, {this, [=, this] { OpenLevelAnimaton(level); }})
        ->InsertCallback(1, _taskQuence.Next());
}

void LevelMapUICtrl::JumpToLevel(int level, float time) {
    const Slot* slot = SlotOf(level);
    if (!slot) return;
    const Ref<Node> content = _levelPageList->content;
    const float range = content->Size().y - _levelPageList->GetNode()->Size().y;
    const float climb = slot->node->LocalPosition().y - _slots.front().node->LocalPosition().y;
    // A climb of 500 over a range of 2000 gives 0.25. When the content fits the view, range is
    // zero or less, and 1 is used instead of dividing by it.
    const float target = range > 0 ? std::clamp(climb / range, 0.0f, 1.0f) : 1;

    Tweens::Value(_levelPageList->VerticalPosition(), target, time, {_levelPageList, &ScrollView::SetVerticalPosition})
        ->OnComplete({this, [this] { PlayerGOD::w().LastLevelMapPos = _levelPageList->VerticalPosition(); }});
}

void LevelMapUICtrl::OpenLevelAnimaton(int level) {
    const Slot* slot = SlotOf(level);
    if (!slot) return;
    // The callback holds the lock itself and not this map, as hiding it needs nothing else.
    const Ref<Node> lock = slot->item->lockObj;
    Tweens::Fade(lock->Get<CanvasGroup>(), 0, 1);
    Tweens::LocalMoveY(lock, lock->LocalPosition().y - 100, 1)->OnComplete({lock, [lock] { lock->SetActive(false); }});
}

void LevelMapUICtrl::ShowUnlockTip(int level) {
    const auto tip = ProjectExtent::BindItem<UnlockTip_IC>(_unlockTip, this, [this](UnlockTip_IC& fresh) {
        fresh.close->onClick.Add({this, [this] { CloseUnlockTip(false); }});
        fresh.play->onClick.Add({this, &LevelMapUICtrl::BuyLevelClick});
    });
    tip->tipText->SetText(
        fmt::format("Unlock at level {0} \n\r or cost $2.99", Require(QVPCD::GetBigLevelConfig(level)).UnlockLevel));
    NodeExtention::SetUIIsOpen(_unlockTip, true, this);
    _unlockTip->SetActive(true);
    // The level travels with the tip node; CloseUnlockTip reads it back when the tip closes after
    // a purchase.
    AttachDataExtention::AddDataA(_unlockTip, this, level);
    AnimationExtension::OrderPlay(tip->content);
}

void LevelMapUICtrl::CloseUnlockTip(bool isBuy) {
    if (!NodeExtention::GetUIIsOpen(_unlockTip, this)) return;
    // Cleared as soon as closing begins, so a second close during the half-second delay returns at
    // the check above.
    NodeExtention::SetUIIsOpen(_unlockTip, false, this);
    AnimationExtension::ReserverPlay(ProjectExtent::BindItem<UnlockTip_IC>(_unlockTip, this)->content);
    const auto hide = [this, isBuy] {
        _unlockTip->SetActive(false);
        if (isBuy) DoPlayBuyUnlockLevel(AttachDataExtention::GetDataA<int>(_unlockTip, this));
    };
    SchudleManger::I().Schudle({this, hide}, 0.5f);
}

void LevelMapUICtrl::DoPlayBuyUnlockLevel(int level) {
    // A room already owned gets no second animation and sends no further sync message.
    if (PlayerGD::r().UnlockLevels.contains(level)) return;
    PlayerGD::w().UnlockLevels.insert(level);
    MessageManger::SendMessage(ProjectMessage::NeedCheckSyncData);
    Tweens::NewSequence()
        ->InsertCallback(0.2f, {this, [=, this] { OpenLevelAnimaton(level); }})
        ->InsertCallback(0.5f, {this, [=, this] { InitToLevel(QVPCD::GetBigLevelConfig(level)); }});
}

}  // namespace velmor
