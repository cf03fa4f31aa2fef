/*
 * Numbers each playing, remembers its clip and passes requests on to the output if there is one.
 */
#include "platform/audio/Audio.h"

#include "platform/scene/Scene.h"

namespace velmor {

Audio& Audio::Current() {
    return Scene::Current().Service<Audio>();
}

int Audio::Start(const AudioClip& clip, bool loop, float volume) {
    constexpr std::size_t longestHistory = 500;
    // Done with or without an output, so the history also fills in silence; the 501st start drops
    // the oldest path.
    _history.push_back(clip.path);
    if (_history.size() > longestHistory) _history.pop_front();
    ++_lastVoice;
    if (_output) _output->Start(_lastVoice, clip, loop, volume);
    return _lastVoice;
}

void Audio::SetVolume(int voice, float volume) {
    if (_output) _output->SetVolume(voice, volume);
}

void Audio::Stop(int voice) {
    if (_output) _output->Stop(voice);
}

void ParseField(std::shared_ptr<AudioClip>& field, const TemplateElement& source) {
    // Empty text clears the field and is no error.
    field = source.text.empty() ? nullptr : AssetLibrary::ForTemplates().LoadAudio(source.text);
    if (!field && !source.text.empty()) source.Fail("there is no sound \"" + source.text + "\"");
}

}  // namespace velmor
