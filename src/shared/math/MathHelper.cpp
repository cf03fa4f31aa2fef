/*
 * Computes interpolations, progress ratios and integer remainders without keeping any state. Both
 * Lerp methods share one template, which needs only arithmetic, comparison and construction from
 * an integer. The progress methods give 0 for lists that they cannot use, whereas PositiveCircle
 * throws.
 */
#include "shared/math/MathHelper.h"

#include <algorithm>
#include <utility>

#include "shared/core/Errors.h"
#include "shared/math/Decimal.h"

namespace velmor {
namespace {

template <class Number>
Number ClampedLerp(const Number& a, const Number& b, const Number& n) {
    // Returning the ends themselves keeps them free of rounding.
    if (n <= Number(0)) return a;
    if (n >= Number(1)) return b;
    return (Number(1) - n) * a + n * b;
}

}  // namespace

double MathHelper::LerpDouble(double a, double b, double n) {
    return ClampedLerp(a, b, n);
}

Decimal MathHelper::LerpDecimal(const Decimal& a, const Decimal& b, const Decimal& n) {
    return ClampedLerp(a, b, n);
}

double MathHelper::BezierCurve(double a, double b, double c, float n) {
    const float rest = 1 - n;
    const float middle = 2 * n * rest;
    return double{rest} * rest * a + middle * b + double{n} * n * c;
}

double MathHelper::DynamicProgress(const std::vector<double>& values, const std::vector<double>& target) {
    if (values.empty() || values.size() != target.size()) return 0;
    double reached = 0;
    double total = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        reached += values[i];
        // A passed target raises the total as well, so a surplus cannot hide a shortfall: values 5
        // and 1 against targets 2 and 4 give 6 / 9.
        total += std::max(values[i], target[i]);
    }
    return reached / total;
}

double MathHelper::Progress(const std::vector<double>& values, const std::vector<double>& target) {
    if (values.empty() || values.size() != target.size()) return 0;
    const double weight = 1.0f / static_cast<float>(values.size());
    double progress = 0;
    for (std::size_t i = 0; i < values.size(); ++i) progress += weight * std::min(values[i] / target[i], 1.0);
    return progress;
}

double MathHelper::StepProgress(const std::vector<double>& targets, double value) {
    if (targets.size() < 2 || targets.front() >= value) return 0;
    const double rung = 1.0f / static_cast<float>(targets.size() - 1);
    for (std::size_t i = 0; i + 1 < targets.size(); ++i) {
        // Finds the first rung whose upper end is not passed. For thresholds 0, 10, 100 and the
        // value 55 that is the second: 45 / 90 * 0.5 + 0.5 = 0.75.
        if (value > targets[i + 1]) continue;
        return (value - targets[i]) / (targets[i + 1] - targets[i]) * rung + rung * static_cast<double>(i);
    }
    return 1;
}

std::int64_t MathHelper::PositiveCircle(std::int64_t value, std::int64_t max) {
    if (max <= 0) Throw<std::runtime_error>("PositiveCircle max less than zero!");
    const std::int64_t remainder = value % max;
    // C++ remainders take the sign of the dividend: -1 % 5 is -1, which becomes 4. The sum cannot
    // overflow, since the two have opposite signs.
    return remainder < 0 ? remainder + max : remainder;
}

int MathHelper::GetGCD(int a, int b) {
    if (a == 0 || b == 0) return 1;
    // In 64 bits, because the lowest int modulo -1 overflows.
    while (const auto remainder = static_cast<int>(std::int64_t{a} % b)) a = std::exchange(b, remainder);
    return b;
}

}  // namespace velmor
