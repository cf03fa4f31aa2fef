/*
 * Builds sound paths and plays them at once, on the next frame or after a delay. `PlaySound` and
 * `PlaySpecilSound` go through `PlayOnceNextFrame`, which merges repeated requests by a key for
 * each name, while gendered sounds and music go straight to the sound manager. The two countdowns
 * schedule these same methods.
 */
#include "app/defines/SoundType.h"
#include "app/player/PlayerGOD.h"
#include "bingo/engine/QVPCD.h"
#include "framework/SchudleManger.h"
#include "framework/res/SoundManager.h"

namespace velmor {
namespace {

std::string VoiceFolder() {
    return PlayerGOD::r().VoiceIsMale ? "Male/" : "Female/";
}

void PlayOnceNextFrame(const std::string& name) {
    // A key of its own for each sound, since a hash could equal the key of someone else's call.
    static std::map<std::string, int> keys;
    // A fresh key is made on each call, but `try_emplace` drops it when the name is known, so a
    // name keeps its first key for good.
    const int key = keys.try_emplace(name, NextIdentityKey()).first->second;
    SchudleManger::I().NextFrameCallOnce(key, [name] { SoundManager::I().PlaySound(QVPCD::SoundPath + name); });
}

// `name` is kept as a bare pointer until the delay ends, so it must outlive it, as a string
// literal does.
void After(float seconds, void (*play)(const std::string&), const char* name) {
    SchudleManger::I().MustExecuteSchudle([play, name] { play(name); }, seconds);
}

}  // namespace

void QVPCD::PlaySound(const std::string& name) {
    if (!name.empty()) PlayOnceNextFrame(SoundType::NeedGender().contains(name) ? VoiceFolder() + name : name);
}

void QVPCD::PlaySpecilSound(const std::string& name) {
    PlayOnceNextFrame("Specil/" + name);
}

void QVPCD::PlayGenderSound(const std::string& name) {
    if (!name.empty()) SoundManager::I().PlaySound(SoundPath + VoiceFolder() + name);
}

void QVPCD::PlayMusic(const std::string& name, bool istop) {
    if (!name.empty()) SoundManager::I().PlaySound(SoundPath + name, true, istop);
}

void QVPCD::PlayReadyGo() {
    PlaySound(SoundType::ready);
    After(1, PlaySound, SoundType::sound_go);
}

void QVPCD::Play321Go(const Ref<Object>& owner) {
    PlayGenderSound("321go3");
    // `owner` is captured by reference because this helper runs only within the function; the
    // scheduled callback outlives it and so copies `play` and `name`.
    const auto after = [&owner](float seconds, void (*play)(const std::string&), const char* name) {
        SchudleManger::I().Schudle([play, name] { play(name); }, seconds, owner);
    };
    after(1, PlayGenderSound, "321go2");
    after(2, PlayGenderSound, "321go1");
    after(3, PlaySound, SoundType::sound_go);
}

}  // namespace velmor
