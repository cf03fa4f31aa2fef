#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Node.h"

namespace velmor {

/// Plays an animated picture, given as its frames. It draws nothing itself: show `FrameTexture` in a raw image.
class VideoPlayer : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Component, frames, framesPerSecond, loop)

    void Play() { _playing = !frames.empty(); }
    void Pause() { _playing = false; }
    /// Also winds back.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Null without frames.
    TexturePtr FrameTexture() const;

    std::vector<TexturePtr> frames;
    float framesPerSecond = 15;
    bool loop = true;

protected:
    void OnUpdate() override;

private:
    float _position = 0;  // in frames
    bool _playing = false;
};

}  // namespace velmor
