/*
 * Checks and rounds a count of milliseconds before turning it into ticks.
 */
#include "shared/time/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "shared/core/Errors.h"

namespace velmor {

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double Limit = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    // The negated comparison also rejects NaN, which is not less than anything.
    if (!(std::abs(milliseconds) < Limit)) Throw<std::overflow_error>("the time span is too long");
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

}  // namespace velmor
