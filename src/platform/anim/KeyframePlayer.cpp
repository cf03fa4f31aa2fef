/*
 * Moves nodes by clips and calls the clips' cues. A pass shared by the scene gives each running
 * player its `Advance`, from which the derived class calls `Pose` and `CallCues`. Both `Pose` and
 * `Rest` work through channels, which remember how a node's property stood before this player
 * first wrote it.
 */
#include "platform/anim/KeyframePlayer.h"

#include "platform/scene/MethodTable.h"
#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"

namespace velmor {

/// Gives the scene's players their turn.
class KeyframePass : public Object {
public:
    KeyframePass() { Scene::Current().animating.Add({this, &KeyframePass::Run}); }

    std::vector<Ref<KeyframePlayer>> players;

private:
    void Run() {
        std::erase(players, nullptr);
        // The count is taken beforehand and players are reached by index, because a turn may
        // create players and so grow the vector. New ones wait for the next frame.
        for (std::size_t i = 0, count = players.size(); i < count; ++i) {
            KeyframePlayer* player = players[i].Get();
            if (player && player->IsRunning()) Guarded([&] { player->Advance(Time().delta); });
        }
    }
};

// An override must call this, or the player gets no turns.
void KeyframePlayer::OnCreate() {
    Scene::Current().Service<KeyframePass>().players.emplace_back(this);
}

// Tracks are known by address. A path that finds no node gives null and is looked up again at the
// next call, as is one whose node has gone.
KeyframePlayer::Channel* KeyframePlayer::ChannelOf(const Clip::Track& track) {
    Channel*& known = _channelOfTrack[&track];
    if (known && known->node) return known;
    const Ref<Node> node = OwnNode().Find(track.path);
    if (!node) return nullptr;

    // Tracks that write the same property of a node share a channel. Otherwise a second clip would
    // take a pose already moved by the first for the rest value.
    const auto same = std::ranges::find_if(_channels, [&](const auto& channel) {
        return channel->node == node && channel->property->write == track.property->write;
    });
    if (same != _channels.end()) return known = same->get();
    const ClipProperty::Value rest = track.property->read(*node);
    return known = _channels.emplace_back(new Channel{node, track.property, rest, rest}).get();
}

void KeyframePlayer::Pose(const Clip& clip, float time, float weight) {
    for (const Clip::Track& track : clip.tracks) {
        const Channel* channel = ChannelOf(track);
        if (!channel) continue;
        // A relative track with 5 over a rest of 100 gives 105. The rest is added before blending
        // because `held` is absolute: held 85 at weight 0.25 then gives 90. Stepped properties
        // skip the blend and switch at once.
        ClipProperty::Value value = track.ValueAt(time);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (track.property->relative) value[i] += channel->rest[i];
            if (weight < 1 && !track.property->stepped) value[i] = Lerp(channel->held[i], value[i], weight);
        }
        track.property->write(*channel->node, value);
    }
}

void KeyframePlayer::Hold(const Clip& clip) {
    for (const Clip::Track& track : clip.tracks) {
        if (Channel* channel = ChannelOf(track)) channel->held = track.property->read(*channel->node);
    }
}

void KeyframePlayer::Rest(const Clip& clip) {
    for (const Clip::Track& track : clip.tracks) {
        if (const Channel* channel = ChannelOf(track)) track.property->write(*channel->node, channel->rest);
    }
}

void KeyframePlayer::CallCues(const Clip& clip, float from, float to) {
    const bool forwards = from <= to;
    for (int i = 0, count = SizeOf(clip.cues); i < count && !IsDestroyed(); ++i) {
        const Clip::Cue& cue = clip.cues[forwards ? i : count - 1 - i];
        // The interval is half open so that adjoining calls run a cue once: one at 0.5 is left out
        // of 0.4 to 0.5 and called in 0.5 to 0.6.
        const bool passed = forwards ? from <= cue.time && cue.time < to : to < cue.time && cue.time <= from;
        if (passed) Guarded([&] { MethodTable::Find(OwnNode(), cue.method)(cue.argument); });
    }
}

}  // namespace velmor
