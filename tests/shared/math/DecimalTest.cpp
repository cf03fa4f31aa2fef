/*
 * Checks decimal arithmetic by its printed text as well as its value, because trailing zeros are
 * part of the result.
 */
#include "shared/math/Decimal.h"

#include <gtest/gtest.h>

#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

// 2^96 - 1, the largest magnitude that 96 bits hold.
constexpr const char* Largest = "79228162514264337593543950335";

Decimal Parsed(std::string_view text) {
    return Decimal::TryParse(text).value();
}

TEST(Decimal, ArithmeticIsExact) {
    // A sum takes the longer scale of its operands, and a product adds both scales: 1.5 times .2
    // gives 0.30.
    EXPECT_EQ((Parsed("0.1") + Parsed("0.20")).ToString(), "0.30");
    EXPECT_EQ((Parsed("0.05") - 1).ToString(), "-0.95");
    EXPECT_EQ((Parsed("-1.5") * Parsed("-.2")).ToString(), "0.30");
    EXPECT_EQ(Parsed("1.50"), Parsed("1.5"));
    EXPECT_LT(Parsed("-2"), Parsed("0.001"));
    // The last word has the sign in its top bit and the scale, 2, from bit 16.
    EXPECT_EQ(Parsed("-1.50").ToWords(), (Decimal::Words{150, 0, 0, 0x80020000}));
}

TEST(Decimal, RoundsToEvenThenOverflows) {
    const Decimal smallest = Parsed("0.0000000000000000000000000001");
    EXPECT_EQ(smallest * Parsed("2.5"), smallest * 2);
    EXPECT_EQ(smallest * Parsed("3.5"), smallest * 4);
    EXPECT_EQ((Parsed(Largest) + Parsed("0.4")).ToString(), Largest);
    // The largest value is odd, so the tie rounds up to even and no longer fits; 0.4 rounds back
    // down.
    EXPECT_THROW(Parsed(Largest) + Parsed("0.5"), std::overflow_error);
    EXPECT_THROW(Parsed(Largest) * Parsed(Largest), std::overflow_error);
    EXPECT_THROW(Decimal::FromWords({0, 0, 0, 29 << 16}), std::invalid_argument);
    for (const std::string& text : std::vector<std::string>{"", ".", "1.2.3", "1x", std::string(200, '9')}) {
        EXPECT_EQ(StringHelper::ToDecimal(text, 7), 7) << text;
    }
}

}  // namespace
}  // namespace velmor
