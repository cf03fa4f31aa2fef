/*
 * Counts time while playing, and swaps the visible child for the next one when an interval has
 * passed.
 */
#include "ui/frames/UIAnimation.h"

#include "platform/scene/Scene.h"

namespace velmor {

void UIAnimation::OnStart() {
    m_Children = OwnNode().Children();
    for (const Ref<Node>& child : m_Children) child->SetActive(false);
    // A Play that came before the children were collected had nothing to show, so it is run again
    // here.
    if (isAutoPlay || m_CanPlay) Play();
}

void UIAnimation::OnUpdate() {
    if (!m_CanPlay) return;
    m_StartTime += Time().delta;
    if (m_StartTime < m_TimeInterval) return;
    if (m_CurFrameIndex >= SizeOf(m_Children) - 1 && rounderFinish && !rounderFinish()) return Stop();
    if (!GetNode()) return;  // the answer may have closed the screen
    ShowCurrent(false);
    ++m_CurFrameIndex;
    ShowCurrent(true);
    // The remainder is carried over: with an interval of 0.05, a step taken at 0.06 leaves 0.01
    // for the next.
    m_StartTime -= m_TimeInterval;
}

void UIAnimation::Play() {
    ShowCurrent(false);
    m_CanPlay = true;
    m_CurFrameIndex = 0;
    m_StartTime = 0;
    ShowCurrent(true);
}

void UIAnimation::Stop(bool isHiddenCur) {
    m_CanPlay = false;
    if (isHiddenCur) HiddenCur();
}

void UIAnimation::ShowCurrent(bool shown) {
    if (!m_Children.empty()) At(m_Children, m_CurFrameIndex % SizeOf(m_Children))->SetActive(shown);
}

}  // namespace velmor
