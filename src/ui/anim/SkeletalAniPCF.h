#pragma once

#include <string>

#include "platform/anim/Skeleton.h"

namespace velmor {

/// Starts animations on the skeleton of a node, or on the first one below it. Without one, nothing happens.
/// `trick` is the track.
class SkeletalAniPCF {
public:
    using EntryAction = Callback<void(Ref<TrackEntry>)>;

    static void PlaySkeletalUIAni(const Ref<Node>& src, const std::string& name, bool isLoop = true, int trick = 0);
    /// A template, so that a lambda without captures is not taken for the flag.
    template <std::invocable<Ref<TrackEntry>> F>
    static void PlaySkeletalUIAni(const Ref<Node>& src, const std::string& name, F action, bool isLoop = true,
                                  int trick = 0) {
        Play(src, name, std::move(action), isLoop, trick);
    }

    /// Plays the whole animation once, then its tail from `loopStart` for ever. `action` gets every play's entry.
    static void LoopPlaySkeletalUIAniPart(const Ref<Node>& src, const std::string& name, float loopStart,
                                          const EntryAction& action = {}, int trick = 0);
    /// Only the tail, for ever.
    static void LoopPlayUIAniPart(const Ref<Skeleton>& animation, const std::string& name, float loopStart,
                                  const EntryAction& action = {}, int trick = 0);

private:
    static void Play(const Ref<Node>& src, const std::string& name, const EntryAction& action, bool isLoop, int trick);
};

}  // namespace velmor
