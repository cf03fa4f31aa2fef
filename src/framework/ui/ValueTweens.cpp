/*
 * Turns a tween's progress into a number or colour between its two ends and hands it to the
 * tween's callback.
 */
#include "framework/ui/ValueTweens.h"

#include <climits>

namespace velmor {

void IntTween::TweenValue(float percentage) const {
    // Working in double keeps the difference of two distant ints from overflowing; the clamp then
    // covers progress outside 0 to 1.
    const double value = startValue + (static_cast<double>(targetValue) - startValue) * percentage;
    tweenThing(static_cast<int>(std::clamp<double>(std::nearbyint(value), INT_MIN, INT_MAX)));
}

void FloatTween::TweenValue(float percentage) const {
    tweenThing(Lerp(startValue, targetValue, std::clamp(percentage, 0.0f, 1.0f)));
}

void ColorTween::TweenValue(float percentage) const {
    const Color color = Lerp(startColor, targetColor, std::clamp(percentage, 0.0f, 1.0f));
    switch (_tweenMode) {
        case ColorTweenMode::RGB: return tweenThing(color.WithAlpha(startColor.a));
        case ColorTweenMode::Alpha: return tweenThing(startColor.WithAlpha(color.a));
        default: return tweenThing(color);
    }
}

}  // namespace velmor
