/*
 * Plays one animation per numbered track on top of the posing in `KeyframePlayer`. `SetAnimation`
 * replaces a track's entry and shows its first pose, and `Advance` then moves the time on, poses
 * the nodes, calls cues and reports completion, in that order. Replaced entries are dropped from
 * the map, which is how a handle to them ends.
 */
#include "platform/anim/Skeleton.h"

#include "platform/scene/Scene.h"
#include "shared/core/Errors.h"

namespace velmor {

Ref<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    const Clip* animation = FindClip(name);
    if (!animation) Throw<std::invalid_argument>(OwnNode().Path() + " has no animation \"" + std::string(name) + "\"");
    const auto entry = std::make_shared<TrackEntry>(*animation, loop);
    entry->mixDuration = defaultMix;

    // `Hold` must come before `Rest`, so that the blend starts from the pose on screen. `Rest`
    // then returns the nodes that the new animation does not move.
    Hold(*animation);
    if (const auto before = std::exchange(_tracks[track], entry)) Rest(before->animation);
    Show(*entry);
    // The caller may go on to move the track time, and the picture must show that.
    Scene::Current().layingOut.Add({entry, [this, &shown = *entry] {
                                        if (shown._age == 0 && !IsDestroyed()) Show(shown);
                                    }});
    return entry;
}

Ref<TrackEntry> Skeleton::Current(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : Ref<TrackEntry>(found->second);
}

void Skeleton::OnCreate() {
    KeyframePlayer::OnCreate();
    if (!startAnimation.empty() && !Current()) SetAnimation(0, startAnimation, startLoop);
}

void Skeleton::Advance(float seconds) {
    // Works on a copy, as a cue or listener may set animations meanwhile. The copy also keeps a
    // replaced entry alive until its own turn is over, and the comparison skips entries replaced
    // before theirs.
    for (const auto& [track, entry] : std::map(_tracks)) {
        if (!entry->_ended && _tracks.at(track) == entry && !IsDestroyed()) Advance(*entry, seconds);
    }
}

void Skeleton::Advance(TrackEntry& entry, float seconds) {
    constexpr float tolerance = 1e-4f;  // frame lengths do not add up exactly
    const float length = entry.animation.length;
    // The shift makes a time just short of the loop's end count as the next loop's start. At
    // 0.99995 of 1 s, `from` is -0.00005, so a loop already completed is not completed again.
    const float from = entry.loop ? std::fmod(entry.trackTime + tolerance, length) - tolerance : entry.trackTime;
    const float to = from + seconds;
    const bool completes = to >= length - tolerance;
    entry.trackTime += seconds;
    entry._age += seconds;
    entry._ended = completes && !entry.loop;

    Show(entry);
    // Going past the length includes a cue that sits exactly on the end.
    CallCues(entry.animation, from, completes ? length + 1 : to);
    if (completes && entry.loop) CallCues(entry.animation, 0, std::max(to - length, 0.0f));
    if (completes) entry.onComplete();
}

void Skeleton::Show(const TrackEntry& entry) {
    const float length = entry.animation.length;
    const float time = entry.loop ? std::fmod(entry.trackTime, length) : entry._ended ? length : entry.trackTime;
    // An age of 0.1 s in a mix of 0.4 s gives weight 0.25. With no mix the comparison fails, which
    // also avoids dividing by zero.
    Pose(entry.animation, time, entry._age < entry.mixDuration && !entry._ended ? entry._age / entry.mixDuration : 1);
}

}  // namespace velmor
