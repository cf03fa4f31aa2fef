/*
 * Runs an animation from item to item along the node's children. `Play` starts at the first, and
 * each `Contiune` sends the current item off towards the next until `NextIndex` finds none.
 */
#include "ui/motion/PatrolAniCtrl.h"

#include "framework/SchudleManger.h"
#include "ui/motion/PatrolAniItem.h"

namespace velmor {

void PatrolAniCtrl::OnCreate() {
    for (const Ref<Node>& child : OwnNode().Children()) {
        if (const auto item = child->Get<PatrolAniItem>()) items.emplace_back(item)->Ctrl = this;
    }
}

void PatrolAniCtrl::Play() {
    AnimationBaseCtrl::Play();
    // Ends what an earlier run left pending, so two runs can't advance the same index.
    CallOff();
    if (items.empty() || State() != PlayState::Playing) return;
    _playIndex = 0;
    playDir = 1;
    items.front()->Arrive({});
}

void PatrolAniCtrl::Stop() {
    CallOff();
    AnimationBaseCtrl::Stop();
}

void PatrolAniCtrl::Contiune() {
    const std::optional<int> next = NextIndex();
    if (!next) return ChangeState(PlayState::PlayEnd);
    const Ref<PatrolAniItem> from = At(items, _playIndex);
    // Updated before `Leave`, so the index already names the target during the move.
    _playIndex = *next;
    from->Leave(At(items, _playIndex));
}

std::optional<int> PatrolAniCtrl::NextIndex() {
    if (items.empty()) return std::nullopt;
    const int next = _playIndex + playDir;
    if (next >= 0 && next < SizeOf(items)) return next;
    if (PlayType == LoopType::Onece) return std::nullopt;
    // A single item has nowhere to turn back to, so it repeats itself.
    if (PlayType == LoopType::Loop || items.size() == 1) return 0;
    // Turning at the end doesn't repeat the end item: with 3 items, index 2 is followed by 1.
    playDir = -playDir;
    return _playIndex + playDir;
}

void PatrolAniCtrl::CallOff() {
    ++_run;
    Tweens::Kill(_leg);
    SchudleManger::I().UnSchudle({this, &PatrolAniCtrl::Contiune});
    SchudleManger::I().UnSchudle({static_cast<AnimationBaseCtrl*>(this), &AnimationBaseCtrl::Play});
}

}  // namespace velmor
