/*
 * Counts time while playing and steps an index through the sprites, forwards or backwards by the
 * sign of the step. An index that leaves the list either finishes the run or sends it round again,
 * by the play type. A second component replaces the frame events at start with its own.
 */
#include "ui/frames/SpriteAnimaiton.h"

#include "platform/scene/Scene.h"

namespace velmor {

void SpriteAnimaiton::OnStart() {
    // A state already changed by a call before the first frame is left alone.
    if (playSate != PlayState::Init) return;
    isAtuoPlay ? Play() : HideIfIdle();
}

void SpriteAnimaiton::OnUpdate() {
    if (playSate != PlayState::Playing) return;
    timeFlage += Time().delta;
    if (timeFlage < speech) return;
    timeFlage = 0;
    ChangeFrame();
}

void SpriteAnimaiton::Play(int index) {
    if (index != PresentFrame) nowIndex = index;
    if (sprites.empty()) return;
    image()->SetEnabled(true);
    playSate = PlayState::Playing;
}

void SpriteAnimaiton::Stop(bool isRest, int resetIndex) {
    playSate = PlayState::Stop;
    HideIfIdle();
    if (!isRest || !HasFrame(resetIndex)) return;
    nowIndex = resetIndex;
    ShowFrame();
}

void SpriteAnimaiton::PlayOnce(int from, int direction, Action callback) {
    finishCallback = std::move(callback);
    playType = PlayType::Onece;
    nowIndex = from;
    step = direction;
    Play();
}

void SpriteAnimaiton::ChangeFrame() {
    if (sprites.empty()) {
        playSate = PlayState::PlayFinish;
        return;
    }
    nowIndex += step;
    if (!HasFrame(nowIndex)) return PassTheEnd();
    ShowFrame();
    if (const auto event = frameEvents.find(nowIndex + 1); event != frameEvents.end()) InvokeAll(event->second);
}

void SpriteAnimaiton::PassTheEnd() {
    if (playType == PlayType::Onece) {
        // State and image are settled before the callback, so a new run started from it is not
        // undone.
        playSate = PlayState::PlayFinish;
        HideIfIdle();
        return finishCallback();
    }
    // A start outside the list walks in: index -3 with step 1 goes to -2, shows nothing and plays
    // on until it reaches 0.
    const bool stillOnItsWayIn = (nowIndex < 0) == (step > 0);
    if (stillOnItsWayIn) return;
    // With three sprites, passing index 2 turns the run round, and the next frame shown is 1.
    if (playType == PlayType::LoopPingPong) step = -step;
    Play(step > 0 ? 0 : SizeOf(sprites) - 1);
}

void SpriteAnimaiton::ShowFrame() {
    image()->SetSprite(At(sprites, nowIndex));
    if (isNeedSetNativeSize) image()->SetNativeSize();
}

void SpriteAnimaiton::HideIfIdle() {
    if (noPlayIsHidden) image()->SetEnabled(false);
}

void SpriteAnimtionEvents::OnStart() {
    const auto spriteAnimation = OwnNode().Get<SpriteAnimaiton>();
    if (!spriteAnimation || frameEvents.empty()) return;
    spriteAnimation->frameEvents.clear();
    for (const FrameEvent& entry : frameEvents) spriteAnimation->frameEvents.emplace(entry.frame, entry.frameEvent);
}

}  // namespace velmor
