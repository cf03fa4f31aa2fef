#pragma once

#include <map>

#include "framework/SingleObject.h"
#include "platform/audio/AudioSource.h"
#include "shared/objects/HandlerTable.h"

namespace velmor {

/// Plays effects and music by path, as far as the player's two switches allow.
class SoundManager : public SingleObject<SoundManager> {
public:
    static HandlerTable<SoundManager> Handlers();

    /// With `isLoop` it starts or stops music. An effect sounds three frames later, and once for a burst of requests.
    void PlaySound(const std::string& name, bool isLoop = false, bool isStop = false);
    void PlayBacksound(const std::string& name);
    void StopBacksound(const std::string& name);
    void StopAllMusic() { OprationMusics(false, true); }
    /// Restarts or stops all working music. Unless it is cleared, stopped music still counts as working.
    void OprationMusics(bool isPlay, bool stopIsClearn);
    bool MusicIsPlaying(const std::string& name) const { return _workingAudioSource.contains(name); }

    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);
    void Add(const std::string& key, std::shared_ptr<AudioClip> value);
    /// Sound has no direction, so the position makes no difference.
    void Play(const std::shared_ptr<AudioClip>& clip, Vec2 position = {});
    Ref<AudioSource> GetAudioSorce();

    static bool CanPlaySound();
    static void SetCanPlaySound(bool canPlay);
    static bool CanPlayMusic();
    /// Playing music follows only on the message `PlayMusicSetChange`.
    static void SetCanPlayMusic(bool canPlay);

protected:
    void OnStart() override;

private:
    void OnPlayMusicSetChange(int id, bool canPlay);
    void Retire(const Ref<AudioSource>& source);

    std::map<std::string, std::shared_ptr<AudioClip>> _sounds;
    std::vector<Ref<AudioSource>> _audioCantaner;
    std::map<std::string, Ref<AudioSource>> _workingAudioSource;
};

}  // namespace velmor
