/*
 * Turns the elapsed share of a change into the share of the change to show. `Eased` settles both
 * ends before it picks a curve, so the curves only see values strictly between 0 and 1.
 */
#include "platform/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace velmor {
namespace {

constexpr float Overshoot = 1.70158f;

// Dips below 0 until t passes overshoot / (overshoot + 1), about 0.63 for 1.70158, and reaches 1
// at t = 1.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Four parabolas of one steepness. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 / 2.75.
float Bounce(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // The Out curves are In curves run from the other end.
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - left * left);
        case Ease::InBack: return Back(t, Overshoot);
        case Ease::OutBack: return 1 - Back(left, Overshoot);
        case Ease::InOutBack:
            return t < 0.5f ? Back(2 * t, Overshoot * 1.525f) / 2 : 1 - Back(2 * left, Overshoot * 1.525f) / 2;
        case Ease::OutBounce: return Bounce(t);
        case Ease::Step: return 0;
    }
    return t;
}

}  // namespace velmor
