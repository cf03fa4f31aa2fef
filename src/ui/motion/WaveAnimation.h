#pragma once

#include "platform/anim/Tween.h"
#include "platform/scene/Node.h"

namespace velmor {

/// Makes its children jump one after another. They are expected to rest at a local y of 0.
class WaveAnimation : public Component {
public:
    TEMPLATE_FIELDS(Component, height, moveUseTime, waveSpeed, interval, isAutoPlay, playDelay, isLoop)

    /// Does nothing while a wave runs or waits for its start.
    void Play();
    /// Also calls off a start that is waiting, and puts the children back.
    void Stop();

    float height = 10;
    /// Seconds up, and again down.
    float moveUseTime = 0.3f;
    /// Seconds from one child's jump to the next.
    float waveSpeed = 0.15f;
    /// Has no effect on the timing.
    float interval = 1;
    bool isAutoPlay = true;
    float playDelay = -1;
    bool isLoop = true;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct Jumper {
        Ref<Node> node;
        Vec2 startPos;
        Ref<Tween> jump;
    };

    void StartWave();
    void Jump(Jumper& child);
    void OnWaveEnd();

    std::vector<Jumper> _childs;
    Ref<Sequence> mainQuence;
    bool _isPlayFisish = true;
    bool _wasStopped = false;
};

}  // namespace velmor
