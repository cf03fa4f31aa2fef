#pragma once

#include <map>

#include "platform/anim/KeyframePlayer.h"
#include "shared/core/Event.h"

namespace velmor {

/// One playing of a skeleton's animation. Its handle tests false once another has taken its track.
class TrackEntry : public Object {
public:
    TrackEntry(const Clip& animation, bool loop) : animation(animation), loop(loop) {}

    const Clip& animation;
    const bool loop;
    /// Seconds played, counting on over loops.
    float trackTime = 0;
    /// How long it takes to blend in from the pose before.
    float mixDuration = 0;
    /// At the end of the animation, or of each loop. A listener may set the next animation.
    Event<> onComplete;

private:
    friend class Skeleton;
    float _age = 0;
    bool _ended = false;
};

/// A figure made of child nodes, with named animations that play on numbered tracks.
/// What one animation has moved goes back to rest when the next takes its track.
class Skeleton : public KeyframePlayer {
public:
    TEMPLATE_FIELDS(KeyframePlayer, startAnimation, startLoop, defaultMix)

    /// Throws when there is no such animation.
    Ref<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    Ref<TrackEntry> Current(int track = 0) const;

    /// Set on track 0 at creation, unless it is empty.
    std::string startAnimation;
    bool startLoop = true;
    float defaultMix = 0;

protected:
    void OnCreate() override;
    void Advance(float seconds) override;

private:
    void Advance(TrackEntry& entry, float seconds);
    void Show(const TrackEntry& entry);

    std::map<int, std::shared_ptr<TrackEntry>> _tracks;
};

}  // namespace velmor
