/*
 * Holds at most one voice: playing stops the old one first, and a muted source still starts, at
 * volume 0, so unmuting can raise it.
 */
#include "platform/audio/AudioSource.h"

namespace velmor {

void AudioSource::Play() {
    Stop();
    if (clip && IsRunning()) _voice = Audio::Current().Start(*clip, loop, _muted ? 0 : volume);
}

void AudioSource::Stop() {
    if (const auto voice = std::exchange(_voice, std::nullopt)) Audio::Current().Stop(*voice);
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    if (_voice) Audio::Current().SetVolume(*_voice, muted ? 0 : volume);
}

}  // namespace velmor
