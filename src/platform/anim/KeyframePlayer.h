#pragma once

#include <unordered_map>

#include "platform/anim/Clip.h"

namespace velmor {

/// What clip players and skeletons share: the clips, posing the nodes by them, and a turn in every frame.
class KeyframePlayer : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Component, _clip)

    /// Null when there is none of that name.
    const Clip* FindClip(std::string_view name) const { return _clip.Find(name); }

protected:
    /// Once a frame while the component runs.
    virtual void Advance(float seconds) = 0;

    void OnCreate() override;

    const ClipList& Clips() const { return _clip; }
    /// With a weight below 1, the nodes are only that far on their way from the pose that `Hold` noted.
    void Pose(const Clip& clip, float time, float weight = 1);
    /// Notes where the clip's nodes are now, as the start of a cross-fade.
    void Hold(const Clip& clip);
    /// Puts the clip's nodes back as they were before any clip moved them.
    void Rest(const Clip& clip);
    /// Calls the cues from one time, included, to the other, left out. Time may run backwards.
    void CallCues(const Clip& clip, float from, float to);

private:
    friend class KeyframePass;

    struct Channel {
        Ref<Node> node;
        const ClipProperty* property;
        ClipProperty::Value rest;
        ClipProperty::Value held;
    };

    Channel* ChannelOf(const Clip::Track& track);

    ClipList _clip;
    std::vector<std::unique_ptr<Channel>> _channels;
    std::unordered_map<const Clip::Track*, Channel*> _channelOfTrack;
};

}  // namespace velmor
