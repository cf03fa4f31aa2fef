/*
 * Keeps a playback state for each clip that has been asked for, and moves the enabled ones on with
 * each frame. `Play` and `PlayBackwards` set a state up and pose it at once, then `Advance`
 * carries its time forward, poses the nodes and calls the cues it passed. Speed, direction and
 * time live in the state and not in the clip.
 */
#include "platform/anim/ClipPlayer.h"

#include <cmath>

namespace velmor {

ClipState* ClipPlayer::State(std::string_view name) {
    const auto& clips = Clips().items;
    const Clip* clip = name.empty() && !clips.empty() ? clips.front().get() : FindClip(name);
    // An existing state is left as it is, so speed and time survive between calls. The pointer
    // stays valid when others are added, as map entries do not move.
    return clip ? &_states.try_emplace(clip->name, ClipState{clip}).first->second : nullptr;
}

float ClipPlayer::Length(std::string_view name) {
    const ClipState* state = State(name);
    return state ? state->Length() : 0;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* played = State(name);
    if (!played) return false;
    for (auto& [otherName, state] : _states) {
        if (&state != played) Stop(otherName);
    }
    played->enabled = true;
    Sample();
    return true;
}

bool ClipPlayer::PlayBackwards(std::string_view name, float speed) {
    ClipState* state = State(name);
    if (!state) return false;
    state->speed = -std::abs(speed);
    state->time = state->Length();
    return Play(name);
}

void ClipPlayer::Stop(std::string_view name) {
    // Keeps the speed, so a clip played backwards stays set to run backwards.
    if (ClipState* state = State(name)) *state = {state->clip, false, state->speed, 0};
}

void ClipPlayer::StopAll() {
    for (const auto& [name, state] : _states) Stop(name);
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(_states, [](const auto& entry) { return entry.second.enabled; });
}

void ClipPlayer::Sample() {
    for (const auto& [name, state] : _states) {
        if (state.enabled) Pose(*state.clip, state.time);
    }
}

void ClipPlayer::OnEnable() {
    if (!autoPlay || IsPlaying() || !State()) return;
    // Undoes the negative speed that an earlier `PlayBackwards` may have left.
    State()->speed = std::abs(State()->speed);
    Play();
}

void ClipPlayer::Advance(float seconds) {
    for (auto& [name, state] : _states) {
        if (state.enabled) Advance(state, seconds);
    }
}

void ClipPlayer::Advance(ClipState& state, float seconds) {
    constexpr float tolerance = 1e-4f;  // frame lengths do not add up exactly
    const Clip& clip = *state.clip;
    const bool forwards = state.speed >= 0;
    const float from = state.time;
    const float to = from + seconds * state.speed;
    const bool pastTheEnd = forwards ? to >= clip.length - tolerance : to <= tolerance;
    const float end = forwards ? clip.length : 0;

    // The state is settled before posing and calling, since either may start or stop clips.
    if (!pastTheEnd) {
        Pose(clip, state.time = to);
        return CallCues(clip, from, to);
    }
    // A looping clip of length 2 at 1.9 that moves 0.3 gets to 2.2 and goes on from 0.2. Backwards
    // from 0.1 it gets to -0.2 and goes on from 1.8.
    const float wrapped = std::abs(std::fmod(to - end, clip.length));
    const float next = forwards ? wrapped : clip.length - wrapped;
    state.enabled = clip.loop;
    // A clip that ends is posed at its end, but its time returns to 0 for the next `Play`.
    state.time = clip.loop ? next : 0;
    Pose(clip, clip.loop ? next : end);
    // The limit lies well beyond the end, so a cue placed exactly there is not missed. A loop then
    // calls those between its restart and the new time.
    CallCues(clip, from, forwards ? end + 1 : -1);
    if (clip.loop) CallCues(clip, clip.length - end, next);
}

}  // namespace velmor
