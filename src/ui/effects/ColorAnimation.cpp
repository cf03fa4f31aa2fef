/*
 * Blends the image's colour by the time since the current pass began, and decides at the end of a
 * pass what follows. The static ColorTo reuses a component that the node already has, so one node
 * never gets a second fade from it.
 */
#include "ui/effects/ColorAnimation.h"

#include "platform/scene/Scene.h"

namespace velmor {
namespace {

bool LookAlike(Color x, Color y) {
    const Color d = x - y;
    // Compares the squared distance: a difference of 0.001 in one channel gives 0.000001, which is
    // still too far apart.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace

void ColorAnimation::ColorTo(const Ref<Node>& target, Color color, float time, LoopType loopType) {
    if (target && time > 0) target->GetOrAdd<ColorAnimation>()->SetInfor(color, time, loopType);
}

void ColorAnimation::Destroy(const Ref<Node>& target, bool isCover) {
    const auto animation = target ? target->Get<ColorAnimation>() : nullptr;
    if (!animation) return;
    if (isCover) animation->Cover();
    animation->Destroy();
}

void ColorAnimation::SetInfor(Color color, float seconds, LoopType loop) {
    endColor = color;
    time = seconds;
    loopType = loop;
}

void ColorAnimation::Cover() {
    if (m_Image) m_Image->SetColor(m_ImageColor);
}

void ColorAnimation::OnStart() {
    m_Image = OwnNode().Get<Image>();
    if (!m_Image) return Destroy();
    m_StartTime = Time().gameTime;
    // Kept for Cover, which does nothing until this has run.
    m_ImageColor = m_Image->GetColor();
}

void ColorAnimation::OnUpdate() {
    if (!m_Image) return;
    // A time of 0 or less counts as finished, which also avoids dividing by zero.
    const float progress = time > 0 ? std::min((Time().gameTime - m_StartTime) / time, 1.0f) : 1;
    m_Image->SetColor(progress < 1 ? Lerp(startColor, endColor, progress) : endColor);
    if (!LookAlike(m_Image->GetColor(), endColor)) return;

    m_StartTime = Time().gameTime;
    switch (loopType) {
        // After white to red, the next pass runs from red to white.
        case LoopType::PingPong: return std::swap(startColor, endColor);
        case LoopType::Reset: return m_Image->SetColor(startColor);
        case LoopType::None: return Destroy();
    }
}

}  // namespace velmor
