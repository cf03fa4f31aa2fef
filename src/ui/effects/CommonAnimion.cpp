/*
 * Builds one writer for the text, then either calls it once with the final value or lets a tween
 * call it with each value in between. Both entry points share this path, and differ in where the
 * count may start.
 */
#include "ui/effects/CommonAnimion.h"

#include "framework/ui/SampleTweenVaule.h"
#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"
#include "ui/anim/AnimationExtension.h"

namespace velmor {
namespace {

template <class Number>
Number ShownNumber(const Text& text) {
    const auto number = StringHelper::TryParse<Number>(text.GetText());
    // Thrown before the tween or the clip starts, so the text is left as it was.
    if (!number) Throw<std::invalid_argument>("\"" + text.GetText() + "\" is not a number");
    return *number;
}

template <class Number>
Callback<void(Number)> WriterTo(const Ref<Text>& text, const Callback<std::string(Number)>& format) {
    return {text, [=](Number value) { text->SetText(format ? format(value) : fmt::format("{}", value)); }};
}

}  // namespace

void CommonAnimion::UpdateIntText(const Ref<Text>& text, int value, bool isAnimation, float time,
                                  Callback<std::string(int)> format, int startValue) {
    if (!text) return;
    const auto write = WriterTo(text, format);
    // A direct write never parses the old text, so it also works on one that holds no number.
    if (!isAnimation) return write(value);
    // Since -1 stands for the shown value, a count cannot be told to start at -1. If the format's
    // output does not parse as a number, pass a startValue.
    const int start = startValue == FromShownValue ? ShownNumber<int>(*text) : startValue;
    SampleTweenVaule::IntTween(text, start, value, time, write);
    AnimationExtension::OrderPlay(text->GetNode()->Get<ClipPlayer>());
}

void CommonAnimion::UpdateFloatText(const Ref<Text>& text, float value, bool isAnimation, float time,
                                    Callback<std::string(float)> format) {
    if (!text) return;
    const auto write = WriterTo(text, format);
    if (!isAnimation) return write(value);
    SampleTweenVaule::FloatTween(text, ShownNumber<float>(*text), value, time, write);
    AnimationExtension::OrderPlay(text->GetNode()->Get<ClipPlayer>());
}

}  // namespace velmor
