/*
 * Finds a skeleton, starts a named clip on one of its tracks and hands the new entry to the
 * caller's action. Plain plays end there. Part loops go through StartThenLoopTail, which hooks the
 * entry's completion to start the clip again further in, so the loop is a chain of single plays
 * and not a looping entry.
 */
#include "ui/anim/SkeletalAniPCF.h"

#include "platform/scene/Node.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

using EntryAction = SkeletalAniPCF::EntryAction;

Ref<Skeleton> FindSkeleton(const Ref<Node>& src) {
    return src ? src->GetBelow<Skeleton>() : nullptr;
}

/// The entry is empty afterwards if the action has set another animation. A skeleton without that animation keeps
/// what it plays, as every other missing piece leaves a screen as it is.
Ref<TrackEntry> Start(Skeleton& skeleton, const std::string& name, bool isLoop, int track, const EntryAction& action) {
    if (!skeleton.FindClip(name)) return {};
    const Ref<TrackEntry> entry = skeleton.SetAnimation(track, name, isLoop);
    try {
        // Runs after the animation is set, so the action can adjust the live entry. If it throws,
        // the error is recorded and the animation plays on.
        action(entry);
    } catch (const std::exception& error) {
        Faults::Record(error);
    }
    return entry;
}

Ref<TrackEntry> StartThenLoopTail(const Ref<Skeleton>& skeleton, const std::string& name, float loopStart,
                                  const EntryAction& action, int track) {
    if (!skeleton) return {};
    const Ref<TrackEntry> entry = Start(*skeleton, name, false, track, action);
    // An empty entry means that the clip is missing or the action replaced it, and then no further
    // play is chained.
    if (entry)
        entry->onComplete.Add([=] { SkeletalAniPCF::LoopPlayUIAniPart(skeleton, name, loopStart, action, track); });
    return entry;
}

}  // namespace

void SkeletalAniPCF::PlaySkeletalUIAni(const Ref<Node>& src, const std::string& name, bool isLoop, int trick) {
    Play(src, name, {}, isLoop, trick);
}

void SkeletalAniPCF::LoopPlaySkeletalUIAniPart(const Ref<Node>& src, const std::string& name, float loopStart,
                                               const EntryAction& action, int trick) {
    StartThenLoopTail(FindSkeleton(src), name, loopStart, action, trick);
}

void SkeletalAniPCF::LoopPlayUIAniPart(const Ref<Skeleton>& animation, const std::string& name, float loopStart,
                                       const EntryAction& action, int trick) {
    // Each call starts a fresh entry with its own completion hook, which keeps the loop going.
    // With a clip of 2 seconds and loopStart 0.5, the first full play runs from 0 to 2 and each
    // later one from 0.5 to 2. The time is set after the action has run, so it overrides a
    // trackTime that the action chose.
    if (const auto entry = StartThenLoopTail(animation, name, loopStart, action, trick)) entry->trackTime = loopStart;
}

void SkeletalAniPCF::Play(const Ref<Node>& src, const std::string& name, const EntryAction& action, bool isLoop,
                          int trick) {
    if (const Ref<Skeleton> skeleton = FindSkeleton(src)) Start(*skeleton, name, isLoop, trick, action);
}

}  // namespace velmor
