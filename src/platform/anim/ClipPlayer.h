#pragma once

#include <map>

#include "platform/anim/KeyframePlayer.h"

namespace velmor {

/// How one clip of a player is doing.
struct ClipState {
    const Clip* clip = nullptr;
    bool enabled = false;
    /// Negative plays backwards.
    float speed = 1;
    float time = 0;

    float Length() const { return clip->length; }
};

/// Plays clips by name; the first is the default clip, for which "" stands. The pose stays when a clip ends.
class ClipPlayer : public KeyframePlayer {
public:
    TEMPLATE_FIELDS(KeyframePlayer, autoPlay)

    /// Null when there is no such clip.
    ClipState* State(std::string_view name = "");
    /// 0 when there is no such clip.
    float Length(std::string_view name = "");

    /// Stops the others and plays the clip from its state's time, at its state's speed. It is posed at once.
    /// False when there is no such clip.
    bool Play(std::string_view name = "");
    /// Plays the clip from its end back to its start, at `speed` whatever its sign. False when there is no such clip.
    bool PlayBackwards(std::string_view name = "", float speed = 1);
    /// Stopping winds the time back but leaves the pose.
    void Stop(std::string_view name);
    void StopAll();
    bool IsPlaying() const;
    /// Poses the enabled clips now.
    void Sample();

    /// Plays the default clip from its start whenever the node is activated with no clip playing.
    bool autoPlay = false;

protected:
    void OnEnable() override;
    void OnDisable() override { StopAll(); }
    void Advance(float seconds) override;

private:
    void Advance(ClipState& state, float seconds);

    std::map<std::string, ClipState> _states;
};

}  // namespace velmor
