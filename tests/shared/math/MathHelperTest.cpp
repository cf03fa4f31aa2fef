/*
 * Pins exact results of the numeric helpers, mostly at their edges: positions outside a range,
 * crossed bounds, zero targets and divisors that could trap.
 */
#include "shared/math/MathHelper.h"

#include <gmock/gmock.h>

#include <climits>

#include "shared/math/Decimal.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

TEST(MathHelperTest, InterpolatesWithinTheEnds) {
    for (const auto& [n, expected] : {std::pair{-1.0, 10.0}, {0.25, 12.5}, {1.5, 20.0}}) {
        EXPECT_EQ(MathHelper::LerpDouble(10, 20, n), expected);
    }
    const Decimal tenth = StringHelper::ToDecimal("0.1", Decimal(0));
    EXPECT_TRUE(MathHelper::LerpDecimal(Decimal(10), Decimal(20), tenth) == Decimal(11));
    // The second argument is the control point: 0.25 * 0 + 0.5 * 8 + 0.25 * 4 = 5.
    EXPECT_EQ(MathHelper::BezierCurve(0, 8, 4, 0.5f), 5);
}

TEST(MathHelperTest, MeasuresProgress) {
    EXPECT_EQ(MathHelper::DynamicProgress({1, 6}, {2, 2}), 0.875);
    // Each share is capped at 1, so (0.5 + 1) / 2 = 0.75.
    EXPECT_EQ(MathHelper::Progress({1, 6}, {2, 2}), 0.75);
    // A zero target counts as reached. The excess over 1 comes from adding a third, rounded to
    // float, three times.
    EXPECT_EQ(MathHelper::Progress({1, 1, 1}, {1, 1, 0}), 1.0000000298023224);
    EXPECT_EQ(MathHelper::Progress({1}, {1, 1}), 0);
    // Both steps are worth one half: 30 is midway from 10 to 50, giving 0.5 + 0.25.
    for (const auto& [value, expected] : {std::pair{0.0, 0.0}, {5, 0.25}, {10, 0.5}, {30, 0.75}, {51, 1}}) {
        EXPECT_EQ(MathHelper::StepProgress({0, 10, 50}, value), expected);
    }
}

TEST(MathHelperTest, IntegerArithmeticHasNoTraps) {
    EXPECT_EQ(MathHelper::PositiveCircle(-1, 5), 4);
    EXPECT_EQ(MathHelper::PositiveCircle(-5, 5), 0);
    EXPECT_ANY_THROW(MathHelper::PositiveCircle(3, 0));
    EXPECT_EQ(MathHelper::GetGCD(12, 18), 6);
    EXPECT_EQ(MathHelper::GetGCD(0, 7), 1);
    // INT_MIN % -1 overflows in C++ and can trap.
    EXPECT_EQ(MathHelper::GetGCD(INT_MIN, -1), -1);
    // Zero and negative items are skipped, leaving 12 and 8.
    EXPECT_EQ(MathHelper::GetGCD(std::vector{12, 0, -5, 8}, std::identity()), 4);
    // With crossed bounds the lower one is tested first.
    EXPECT_EQ(MathHelper::Clamp(4, 5, 3), 5);
    EXPECT_EQ(MathHelper::Clamp(6, 5, 3), 3);
    EXPECT_EQ(MathHelper::GetRange(7, 3)->A, 3);
}

}  // namespace
}  // namespace velmor
