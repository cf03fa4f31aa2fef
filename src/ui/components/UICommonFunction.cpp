/*
 * Turns a tween's progress from 0 to 1 into whole numbers and writes each one into the text.
 */
#include "ui/components/UICommonFunction.h"

#include "framework/ui/SampleTweenVaule.h"

namespace velmor {
namespace {

/// The ends are exact, also where a double could not hold them.
std::int64_t NumberAt(std::int64_t start, std::int64_t end, double progress) {
    if (progress <= 0) return start;
    if (progress >= 1) return end;
    const auto from = static_cast<double>(start);
    // The cast drops the fraction: from 0 to 10, progress 0.57 gives 5.7 and shows 5. Without the
    // early returns, ends beyond 2^53 could come out rounded.
    return static_cast<std::int64_t>(from + (static_cast<double>(end) - from) * progress);
}

}  // namespace

void UICommonFunction::LerpNumberText(const Ref<Text>& text, std::int64_t start, std::int64_t end, float time,
                                      NumberFormat format, Action callback) {
    if (!text) return;
    const auto show = [=](float progress) {
        const std::int64_t number = NumberAt(start, end, progress);
        text->SetText(format ? format(number) : std::to_string(number));
    };
    SampleTweenVaule::Float0To1Tween(text, time, show, std::move(callback));
}

}  // namespace velmor
