#include "platform/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/host/CHandle.h"
#include "shared/core/LogSink.h"

namespace velmor {
namespace {

constexpr int ChannelCount = 32;
/// Leaves room for several sounds at once before their sum clips.
constexpr float Headroom = 0.8f;

class Speakers : public AudioOutput {
public:
    Speakers() { Mix_AllocateChannels(ChannelCount); }

    ~Speakers() override {
        Mix_HaltChannel(-1);
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int voice, const AudioClip& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return;
        _voices[channel] = voice;
        SetVolume(voice, volume);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }

    void SetVolume(int voice, float volume) override {
        if (const auto channel = ChannelOf(voice))
            Mix_Volume(*channel, static_cast<int>(volume * Headroom * MIX_MAX_VOLUME));
    }

    void Stop(int voice) override {
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        auto& chunk = _chunks[clip.path];
        if (!chunk) {
            const Bytes wav = clip.read();
            chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), SizeOf(wav)), 1));
        }
        return chunk.get();
    }

    std::optional<int> ChannelOf(int voice) const {
        const auto found = std::ranges::find(_voices, voice);
        return found == _voices.end() ? std::nullopt : std::optional<int>(found - _voices.begin());
    }

    std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>> _chunks;
    std::array<int, ChannelCount> _voices{};
};

/// The sound systems that the library tries in turn write their own complaints to the error stream; a machine
/// without a device would print a screenful of them at every start.
class QuietErrorStream {
public:
    QuietErrorStream() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved < 0 || nowhere < 0 || dup2(nowhere, STDERR_FILENO) < 0) Restore();
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietErrorStream() { Restore(); }

private:
    void Restore() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(std::exchange(_saved, -1));
    }

    int _saved;
};

std::unique_ptr<AudioOutput> OpenDevice() {
    const QuietErrorStream quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return std::make_unique<Speakers>();
    // Without a device the library's sound stays up until it quits: shutting it down now would wait a tenth of a
    // second for its device watcher, on the way to the first frame.
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    auto speakers = OpenDevice();
    if (!speakers) LogSink::Write(LogType::Log, "there is no sound device, so the game runs silent");
    return speakers;
}

}  // namespace velmor
