/*
 * Plays effects as one-shots and music on reusable audio sources. A music source is either in
 * `_workingAudioSource`, under the path of its track, or idle in `_audioCantaner`, from which the
 * next track takes it. Clips are cached by path once loaded. The effect switch is read at the
 * moment of sounding and suppresses the sound, whereas music starts regardless and is merely
 * muted.
 */
#include "framework/res/SoundManager.h"

#include "framework/FrameworkMessage.h"
#include "framework/MessageManger.h"
#include "framework/SchudleManger.h"
#include "framework/Util.h"
#include "framework/res/ResourceManager.h"
#include "platform/device/Preferences.h"

namespace velmor {
namespace {

constexpr const char* SoundSwitchKey = "datakey_100";
constexpr const char* MusicSwitchKey = "datakey_101";
constexpr int EffectDelayFrames = 3;

}  // namespace

HandlerTable<SoundManager> SoundManager::Handlers() {
    return {{&SoundManager::OnPlayMusicSetChange, LocalMsgHanderAttribute(FrameworkMessage::PlayMusicSetChange)}};
}

void SoundManager::OnStart() {
    MessageManger::I().AddEvent(this);
}

void SoundManager::PlaySound(const std::string& name, bool isLoop, bool isStop) {
    if (name.empty()) return;
    if (isLoop) return isStop ? StopBacksound(name) : PlayBacksound(name);
    if (const auto clip = LoadAudioClip(name)) {
        // The delayed call is keyed by the clip's id, so requests merge clip by clip and different
        // effects do not displace each other.
        SchudleManger::I().NextFrameCallOnce(clip->InstanceId(), EffectDelayFrames,
                                             {this, [this, clip] { Play(clip); }});
    }
}

void SoundManager::PlayBacksound(const std::string& name) {
    // A track that still counts as working is not started again, even if `OprationMusics` has
    // stopped it without clearing.
    const auto clip = MusicIsPlaying(name) ? nullptr : LoadAudioClip(name);
    if (!clip) return;
    const Ref<AudioSource> source = _workingAudioSource[name] = GetAudioSorce();
    source->clip = clip;
    // Muted rather than skipped, so that `OnPlayMusicSetChange` can make the running track audible
    // later.
    source->SetMuted(!CanPlayMusic());
    source->Play();
}

void SoundManager::StopBacksound(const std::string& name) {
    const auto working = _workingAudioSource.find(name);
    if (working == _workingAudioSource.end() || !working->second) return;
    Retire(working->second);
    _workingAudioSource.erase(working);
    Util::ClearMemory();
}

void SoundManager::OprationMusics(bool isPlay, bool stopIsClearn) {
    const bool clears = !isPlay && stopIsClearn;
    for (const auto& [name, source] : _workingAudioSource) {
        if (source) clears ? Retire(source) : isPlay ? source->Play() : source->Stop();
    }
    if (!clears) return;
    // `Retire` leaves the map alone because the loop above is still walking it; the entries go
    // together afterwards.
    _workingAudioSource.clear();
    Util::ClearMemory();
}

void SoundManager::Retire(const Ref<AudioSource>& source) {
    source->Stop();
    source->clip = nullptr;
    _audioCantaner.push_back(source);
}

std::shared_ptr<AudioClip> SoundManager::LoadAudioClip(const std::string& path) {
    if (const auto known = _sounds.find(path); known != _sounds.end()) return known->second;
    // For "audio/ui/click" this is 9, which splits the path into "audio/ui/" and "click". Without
    // a slash, `npos + 1` wraps round to 0, the folder is empty and the load gives null.
    const std::size_t nameStart = path.rfind('/') + 1;
    const auto clip =
        ResourceManager::I().LoadAsset<AudioClip>(path.substr(0, nameStart), path.substr(nameStart), Ref<Object>(this));
    Add(path, clip);
    return clip;
}

void SoundManager::Add(const std::string& key, std::shared_ptr<AudioClip> value) {
    // Null is not stored, so a failed load is tried again. The first clip under a key stays; a
    // later one is ignored.
    if (value) _sounds.emplace(key, std::move(value));
}

void SoundManager::Play(const std::shared_ptr<AudioClip>& clip, Vec2) {
    if (clip && CanPlaySound()) Audio::Current().PlayOnce(*clip);
}

Ref<AudioSource> SoundManager::GetAudioSorce() {
    // Empty references are removed first, so that the source taken from the back below is a live
    // one.
    std::erase(_audioCantaner, nullptr);
    if (_audioCantaner.empty()) _audioCantaner.emplace_back(OwnNode().Add<AudioSource>())->loop = true;
    const Ref<AudioSource> source = _audioCantaner.back();
    _audioCantaner.pop_back();
    return source;
}

bool SoundManager::CanPlaySound() {
    // A player who has never touched the switch gets the default of 1, which is on.
    return Preferences::GetInt(SoundSwitchKey, 1) == 1;
}

void SoundManager::SetCanPlaySound(bool canPlay) {
    Preferences::SetInt(SoundSwitchKey, canPlay);
}

bool SoundManager::CanPlayMusic() {
    return Preferences::GetInt(MusicSwitchKey, 1) == 1;
}

void SoundManager::SetCanPlayMusic(bool canPlay) {
    Preferences::SetInt(MusicSwitchKey, canPlay);
}

void SoundManager::OnPlayMusicSetChange(int, bool canPlay) {
    // Goes by the value in the message, not by the stored switch.
    for (const auto& [name, source] : _workingAudioSource) {
        if (source) source->SetMuted(!canPlay);
    }
}

}  // namespace velmor
