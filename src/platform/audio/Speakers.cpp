#include "platform/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/host/CHandle.h"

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

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return std::make_unique<Speakers>();
    // Without a device the library's sound stays up until it quits: shutting it down now would wait a tenth of a
    // second for its device watcher, on the way to the first frame.
    return nullptr;
}

}  // namespace velmor
