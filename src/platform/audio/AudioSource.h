#pragma once

#include <optional>

#include "platform/audio/Audio.h"

namespace velmor {

/// Plays one clip that can be stopped and muted, such as a tune.
class AudioSource : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Component, clip, loop, volume, _muted)

    /// From the start of the clip.
    void Play();
    void Stop();
    /// Started and not stopped since.
    bool IsPlaying() const { return _voice.has_value(); }

    bool IsMuted() const { return _muted; }
    /// A muted source plays on.
    void SetMuted(bool muted);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;

protected:
    void OnDisable() override { Stop(); }

private:
    bool _muted = false;
    std::optional<int> _voice;
};

}  // namespace velmor
