/*
 * Turns calls by name into calls on the effects that are set on this component, or into a sound.
 * `DescribeMethods` ties each name to a method of this object, and the methods pass the call on if
 * their effect is there.
 */
#include "bingo/screens/AnimationEventTriger.h"

#include "bingo/engine/QVPCD.h"

namespace velmor {

void AnimationEventTriger::DescribeMethods(MethodTable& methods) {
    using Self = AnimationEventTriger;
    // A method is found by this text and not by its C++ name, so the text, odd spelling included,
    // has to stay when a method is renamed.
    methods.Add("PlaySpriteAnimation", this, &Self::PlaySpriteAnimation);
    methods.Add("StopSpriteAnimation", this, &Self::StopSpriteAnimation);
    methods.Add("PlaySpriteExlode", this, &Self::PlaySpriteExlode);
    // Does nothing, but stays listed so that an event with this name still finds a method.
    methods.Add("StopSpriteExlode", this, &Self::StopSpriteExlode);
    methods.Add("PlayWaveAnimation", this, &Self::PlayWaveAnimation);
    methods.Add("StopWaveAnimation", this, &Self::StopWaveAnimation);
    methods.Add("PlayVideoImage", this, &Self::PlayVideoImage);
    methods.Add("PauseVideoImage", this, &Self::PauseVideoImage);
    methods.Add("StopVideoImage", this, &Self::StopVideoImage);
    methods.Add("PlaySound", this, &Self::PlaySound);
}

void AnimationEventTriger::PlaySpriteAnimation() {
    if (SpriteAnimation) SpriteAnimation->Play(0);
}

void AnimationEventTriger::StopSpriteAnimation() {
    if (SpriteAnimation) SpriteAnimation->Stop(true, 0);
}

void AnimationEventTriger::PlaySpriteExlode() {
    if (SpriteExlode) SpriteExlode->Play();
}

void AnimationEventTriger::PlayWaveAnimation() {
    if (WaveAnimation) WaveAnimation->Play();
}

void AnimationEventTriger::StopWaveAnimation() {
    if (WaveAnimation) WaveAnimation->Stop();
}

void AnimationEventTriger::PlayVideoImage() {
    if (VideoImage) VideoImage->Play();
}

void AnimationEventTriger::PauseVideoImage() {
    if (VideoImage) VideoImage->Pause();
}

void AnimationEventTriger::StopVideoImage() {
    if (VideoImage) VideoImage->Stop();
}

// Needs no effect to be set: the event itself supplies the name.
void AnimationEventTriger::PlaySound(const std::string& name) {
    QVPCD::PlaySound(name);
}

}  // namespace velmor
