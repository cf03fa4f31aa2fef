/*
 * Gathers frame time until a step is due, then shows the value for the time passed so far.
 */
#include "ui/effects/LerpText.h"

#include "platform/scene/Scene.h"
#include "shared/text/StringHelper.h"

namespace velmor {

void ParseField(double& field, const TemplateElement& source) {
    const auto number = StringHelper::TryParse<double>(source.text);
    if (!number) source.Fail("\"" + source.text + "\" is not a number");
    field = *number;
}

void LerpText::ShowTimer(const Ref<Node>& obj, double timeLength, Formatter formater, Action onFinish) {
    if (!obj) return;
    LerpText& timer = *obj->GetOrAdd<LerpText>();
    timer.timeLength = timer.start = timeLength;
    timer.end = timer.passTime = 0;
    timer.formater = std::move(formater);
    timer.onFinish = std::move(onFinish);
    // Shown at once, as the first step comes only after updateRate seconds.
    timer.Show(timeLength);
}

void LerpText::OnUpdate() {
    // Ends the updates after the last step, so onFinish runs once. A length of 0 returns here too,
    // before the division and without onFinish.
    if (passTime >= timeLength || !OwnNode().Get<Text>()) return;
    flag += Time().delta;
    if (flag < updateRate) return;
    // Adds the time really gathered: after 1.25 seconds a 10-second timer shows 8.75. The cap
    // makes the last value exactly the end.
    passTime = std::min(passTime + flag, timeLength);
    flag = 0;
    Show(std::lerp(start, end, passTime / timeLength));
    if (passTime >= timeLength) onFinish();
}

void LerpText::Show(double value) {
    if (const auto text = OwnNode().Get<Text>()) text->SetText(formater ? formater(value) : fmt::format("{}", value));
}

}  // namespace velmor
