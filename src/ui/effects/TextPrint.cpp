/*
 * Turns the time that has passed into a share of the text's UTF-16 units, and sets that beginning
 * on the widget at each update until the time is up.
 */
#include "ui/effects/TextPrint.h"

#include "bingo/engine/QVPCD.h"
#include "platform/scene/Scene.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

/// Never ends on the first half of a surrogate pair.
std::string Beginning(std::u16string_view units, float fraction) {
    units = units.substr(0, static_cast<std::size_t>(float(units.size()) * fraction));
    // A cut inside a pair drops the first half, so the character appears whole a little later. Of
    // one letter and one emoji, 3 units, a fraction of 0.7 takes 2 units and leaves just the
    // letter.
    if (!units.empty() && (units.back() & 0xFC00) == 0xD800) units.remove_suffix(1);
    return StringHelper::FromUtf16(units);
}

}  // namespace

void TextPrint::TextLerp(const Ref<Node>& obj, const std::string& text, float time, Action callback) {
    if (obj && obj->Get<Text>()) obj->GetOrAdd<TextPrint>()->SetInfo(text, time, std::move(callback));
}

void TextPrint::SetInfo(const std::string& text, float time, Action callback) {
    m_String = StringHelper::ToUtf16(text);
    m_UseTime = time;
    m_Callback = std::move(callback);
}

void TextPrint::OnCreate() {
    m_Text = OwnNode().Get<Text>();
    if (m_Text && !m_String) m_String = StringHelper::ToUtf16(m_Text->GetText());
}

void TextPrint::OnStart() {
    QVPCD::PlaySound("type");
}

void TextPrint::OnUpdate() {
    if (!m_Text) return;
    m_StartTime += Time().delta;
    // A use time of zero is done at once, so the division below is not reached.
    const bool done = m_StartTime >= m_UseTime;
    m_Text->SetText(Beginning(*m_String, done ? 1 : m_StartTime / m_UseTime));
    if (!done) return;
    Destroy();  // first, so that the callback can type the next text
    m_Callback();
}

}  // namespace velmor
