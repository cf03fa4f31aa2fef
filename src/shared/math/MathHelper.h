#pragma once

#include <cstdint>
#include <vector>

#include "shared/collections/CTuple.h"

namespace velmor {

class Decimal;

/// Clamped interpolation, the ratios that progress bars show, and a little integer arithmetic.
/// A comparer is negative when its first argument comes before its second.
class MathHelper {
public:
    /// `n` is clamped to [0, 1].
    static double LerpDouble(double a, double b, double n);
    static Decimal LerpDecimal(const Decimal& a, const Decimal& b, const Decimal& n);
    /// The quadratic curve from `a` to `c` with the control value `b`.
    static double BezierCurve(double a, double b, double c, float n);

    /// The sum of the values over the sum of the targets, a passed target counting as its value.
    static double DynamicProgress(const std::vector<double>& values, const std::vector<double>& target);
    /// The mean of the single ratios, each capped at 1. Rounding can take it just past 1.
    static double Progress(const std::vector<double>& values, const std::vector<double>& target);
    /// The place of `value` on a ladder of rising thresholds whose rungs are drawn evenly spaced.
    static double StepProgress(const std::vector<double>& targets, double value);

    /// The remainder in [0, max). Throws unless `max` is positive.
    static std::int64_t PositiveCircle(std::int64_t value, std::int64_t max);

    /// Unlike the standard one, also defined for `min` above `max`.
    template <class T>
    static T Clamp(T v, T min, T max) {
        return v < min ? min : v <= max ? v : max;
    }
    template <class T, class Comparer>
    static T Clamp(T v, T min, T max, Comparer compara) {
        return compara(v, min) < 0 ? min : compara(v, max) <= 0 ? v : max;
    }

    /// Both ends count.
    template <class T>
    static bool IsBetween(const T& s, const T& min, const T& max) {
        return s >= min && s <= max;
    }
    template <class T, class Comparer>
    static bool IsBetween(const T& s, const T& min, const T& max, Comparer compara) {
        return compara(s, min) >= 0 && compara(s, max) <= 0;
    }

    /// The two values, the lower first.
    template <class T>
    static CTuple<T, T> GetRange(T a, T b) {
        return a <= b ? CTuple<T, T>(a, b) : CTuple<T, T>(b, a);
    }
    template <class T, class Comparer>
    static CTuple<T, T> GetRange(T a, T b, Comparer comparaer) {
        return comparaer(a, b) > 0 ? CTuple<T, T>(b, a) : CTuple<T, T>(a, b);
    }

    /// 1 when either is 0, so that the result is always safe to divide by.
    static int GetGCD(int a, int b);
    /// Of the first value and every positive one; 1 for an empty list.
    template <class T, class GetValue>
    static int GetGCD(const std::vector<T>& src, GetValue gv) {
        if (src.empty()) return 1;
        int divisor = gv(src.front());
        for (const T& item : src) {
            if (const int value = gv(item); value > 0) divisor = GetGCD(divisor, value);
        }
        return divisor == 0 ? 1 : divisor;
    }
};

}  // namespace velmor
