/*
 * Wraps clip playback for screens, looking up the player or clip first so that a missing one ends
 * the call quietly, and builds blink sequences for images.
 */
#include "ui/anim/AnimationExtension.h"

#include "platform/anim/Tween.h"
#include "platform/widgets/Image.h"

namespace velmor {
namespace {

constexpr float DimmedAlpha = 0.3f;

ClipState* StateOf(const Ref<ClipPlayer>& animation, std::string_view clipName) {
    return animation ? animation->State(clipName) : nullptr;
}

}  // namespace

void AnimationExtension::OrderPlay(const Ref<ClipPlayer>& animation, std::string_view clipName, float speed) {
    ClipState* state = StateOf(animation, clipName);
    if (!state) return;
    state->speed = std::abs(speed);
    // Rewinding first lets a clip that is part way through start again.
    state->time = 0;
    animation->Play(clipName);
}

void AnimationExtension::ReserverPlay(const Ref<ClipPlayer>& animation, std::string_view clipName, float speed) {
    if (animation) animation->PlayBackwards(clipName, speed);
}

void AnimationExtension::MyStop(const Ref<ClipPlayer>& animation, std::string_view clipName, bool isRest) {
    ClipState* state = StateOf(animation, clipName);
    if (!state) return;
    if (isRest) {
        // The rewound time shows only once the clip is played; the stop that follows then leaves
        // the first frame in place.
        state->time = 0;
        animation->Play(clipName);  // poses at once
    }
    if (clipName.empty()) return animation->StopAll();
    animation->Stop(clipName);
}

void AnimationExtension::DoAFlash(const Ref<Image>& image, int times, float time) {
    if (!image) return;
    const Ref<Sequence> blinks = Tweens::NewSequence();
    for (int blink = 0; blink < times; ++blink) {
        // Appended fades run one after the other: 2 blinks at 0.1 seconds make four fades in 0.4
        // seconds and end fully opaque.
        blinks->Append(Tweens::Fade(image, DimmedAlpha, time))->Append(Tweens::Fade(image, 1, time));
    }
}

}  // namespace velmor
