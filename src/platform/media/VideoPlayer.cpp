/*
 * Advances a fractional frame position by the scene's frame time while playing, and shows the
 * frame that its whole part names.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/scene/Scene.h"

namespace velmor {

void VideoPlayer::Stop() {
    _playing = false;
    _position = 0;
}

TexturePtr VideoPlayer::FrameTexture() const {
    return frames.empty() ? nullptr : frames[std::clamp(static_cast<int>(_position), 0, SizeOf(frames) - 1)];
}

void VideoPlayer::OnUpdate() {
    if (!_playing) return;
    const auto count = static_cast<float>(frames.size());
    _position += Time().delta * framesPerSecond;
    if (_position < count) return;
    if (loop && count > 0) {
        // The overshoot is kept: with 10 frames, 10.5 becomes 0.5.
        _position = std::fmod(_position, count);
    } else {
        Stop();
    }
}

}  // namespace velmor
