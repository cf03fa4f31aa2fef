#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/assets/AssetLibrary.h"

namespace velmor {

/// Something that makes sound. A voice is one playing of a clip, under a number that the caller chooses.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Start(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
};

/// The scene's sound. It is silent until the host gives it an output, and always remembers what was played.
class Audio {
public:
    static Audio& Current();

    void SetOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }

    /// Overlaps with whatever is playing.
    void PlayOnce(const AudioClip& clip, float volume = 1) { Start(clip, false, volume); }
    /// Gives the voice.
    int Start(const AudioClip& clip, bool loop, float volume);
    void SetVolume(int voice, float volume);
    void Stop(int voice);

    /// The paths of the clips started last, oldest first.
    const std::deque<std::string>& History() const { return _history; }

private:
    std::unique_ptr<AudioOutput> _output;
    std::deque<std::string> _history;
    int _lastVoice = 0;
};

/// In a template, a sound is its path.
void ParseField(std::shared_ptr<AudioClip>& field, const TemplateElement& source);

}  // namespace velmor
