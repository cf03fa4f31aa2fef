/*
 * Runs the sequence as a chain of timed steps: each play schedules OnPlayed for the clip's end,
 * and that repeats the item or moves on. The timer is this component's own and advances only in
 * OnUpdate.
 */
#include "ui/anim/LevelMapSkeletalAniCtrl.h"

#include "framework/CLoger.h"

namespace velmor {

void LevelMapSkeletalAniCtrl::OnStart() {
    if (AutoPlay) schudler.Schudle({this, &LevelMapSkeletalAniCtrl::PlayQuence}, AutoDealy);
}

void LevelMapSkeletalAniCtrl::SwapToNextAniItem(int index) {
    // With three items, NextItem at index 2 gives 3, which wraps to 0.
    nowIndex = index == NextItem ? nowIndex + 1 : index;
    if (nowIndex >= SizeOf(AniQuence)) nowIndex = 0;
    PlayAniItem(At(AniQuence, nowIndex));
}

void LevelMapSkeletalAniCtrl::PlayAniItem(const AniItems& item) {
    const Clip* clip = Animation->FindClip(item.Name);
    if (!clip) return CLoger::LogError("Not find animation " + item.Name + " on " + OwnNode().Name());
    Animation->SetAnimation(0, item.Name, false)->mixDuration = 0;
    // Counted before the check in OnPlayed, so PlayTimes 2 replays at 1 and moves on at 2; 0 still
    // plays once.
    ++nowPlayTimes;
    schudler.Schudle({this, [this, item] { OnPlayed(item); }}, clip->length);
}

void LevelMapSkeletalAniCtrl::OnPlayed(const AniItems& item) {
    if (nowPlayTimes < item.PlayTimes) return PlayAniItem(item);
    nowPlayTimes = 0;
    SwapToNextAniItem(NextItem);
}

}  // namespace velmor
