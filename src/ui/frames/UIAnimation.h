#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Shows its children one at a time, as frames. It collects them on its first frame, and needs at least one.
class UIAnimation : public Component {
public:
    TEMPLATE_FIELDS(Component, m_TimeInterval, isAutoPlay)

    void Play();
    void Stop(bool isHiddenCur = false);
    /// Hides the present frame, whatever the argument.
    void HiddenCur(bool /*isHiddenCur*/ = false) { ShowCurrent(false); }

    /// Seconds a frame.
    float m_TimeInterval = 0.05f;
    bool isAutoPlay = true;
    /// Asked whether to go on, before every step after the first pass. Without it the frames cycle for ever.
    Callback<bool()> rounderFinish;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowCurrent(bool shown);

    std::vector<Ref<Node>> m_Children;
    int m_CurFrameIndex = 0;
    float m_StartTime = 0;
    bool m_CanPlay = false;
};

}  // namespace velmor
