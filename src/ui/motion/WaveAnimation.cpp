/*
 * Runs a wave as one main sequence that launches a separate jump sequence for each child, then
 * ends or plays again. _isPlayFisish is false from Play until the wave ends or Stop is called,
 * which keeps a second wave from starting on top.
 */
#include "ui/motion/WaveAnimation.h"

#include "framework/SchudleManger.h"

namespace velmor {

void WaveAnimation::OnCreate() {
    for (const Ref<Node>& child : OwnNode().Children()) _childs.push_back({child, child->LocalPosition(), {}});
}

void WaveAnimation::OnStart() {
    if (isAutoPlay && !_wasStopped) Play();
}

void WaveAnimation::Play() {
    if (!_isPlayFisish) return;
    _isPlayFisish = false;
    if (playDelay <= 0) return StartWave();
    SchudleManger::I().Schudle({this, &WaveAnimation::StartWave}, playDelay);
}

void WaveAnimation::Stop() {
    SchudleManger::I().UnSchudle({this, &WaveAnimation::StartWave});
    Tweens::Kill(mainQuence);
    _isPlayFisish = true;
    _wasStopped = true;
    for (const Jumper& child : _childs) {
        // The main sequence only launches the jumps, so killing it doesn't end those already in
        // the air.
        Tweens::Kill(child.jump);
        if (child.node) child.node->SetLocalPosition(child.startPos);
    }
}

void WaveAnimation::StartWave() {
    constexpr float restSeconds = 1;
    mainQuence = Tweens::NewSequence();
    for (int index = 0; index < SizeOf(_childs); ++index) {
        mainQuence->AppendInterval(waveSpeed)->AppendCallback({this, [this, index] { Jump(At(_childs, index)); }});
    }
    // Counted from the last launch: 5 children with the default values give 0.6 + 0.75 + 1 = 2.35
    // seconds.
    mainQuence->AppendInterval(moveUseTime * 2 + waveSpeed * float(_childs.size()) + restSeconds);
    mainQuence->OnComplete({this, &WaveAnimation::OnWaveEnd})->TieTo(this);
}

void WaveAnimation::Jump(Jumper& child) {
    if (!child.node) return;
    child.jump = Tweens::NewSequence()
                     ->Append(Tweens::LocalMoveY(child.node, height, moveUseTime))
                     ->Append(Tweens::LocalMoveY(child.node, 0, moveUseTime));
}

void WaveAnimation::OnWaveEnd() {
    // Must precede Play, which returns at once while this is false.
    _isPlayFisish = true;
    if (isLoop) Play();
}

}  // namespace velmor
