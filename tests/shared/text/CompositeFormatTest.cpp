/*
 * Checks number formats, alignment and brace escapes in format strings with numbered places.
 */
#include "shared/text/CompositeFormat.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

TEST(CompositeFormat, FormatsNumbersAsTheirSpecifierSays) {
    // Each case is paired by position with the text in shown, so both lists must change together.
    const std::pair<const char*, Any> cases[] = {
        {"{0:N0}", 1234567},
        {"{0:N}", -1234.5},
        {"{0:n1}", 999.96},
        {"{0:F}", 3.14159},
        {"{0:F0}", 2.5f},
        {"{0:D5}", -42},
        {"{0:X}", 255},
        {"{0:x4}", 255L},
        {"{0:P1}", 0.1234},
        {"{0:E2}", 12345.678},
        {"{0:G}", 1.5},
        {"{0:0.00}", 3.14159},
        {"{0:#,##0}", 1234567.0},
        {"{0:000}", 7},
        {"{0:#.##}", 2.5},
        {"{0:0.0%}", 0.256},
        {"{0:N2}", std::uint64_t{1000}},
        {"{0:F1}", -0.01},
        {"{0:N5}", "text"},
    };
    // Some results hang on rounding: 999.96 carries into a new thousands group, 2.5 goes to the
    // even 2, and -0.01 loses its minus sign when it becomes 0.0. The sign is not counted in D5,
    // and a number format leaves text unchanged.
    const char* shown[] = {
        "1,234,567", "-1,234.50", "1,000.0",   "3.14", "2",   "-00042", "FF",       "00ff", "12.3%", "1.23E+004",
        "1.5",       "3.14",      "1,234,567", "007",  "2.5", "25.6%",  "1,000.00", "0.0",  "text",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(CompositeFormat::Format(cases[i].first, {cases[i].second}), shown[i]) << cases[i].first;
    }
}

TEST(CompositeFormat, PlacesAlignsAndEscapes) {
    // "1,500" already fills the width of 5, so no blank is added.
    EXPECT_EQ(CompositeFormat::Format("{1} has {0,5:N0} {{coins}}", {1500, "Ann"}), "Ann has 1,500 {coins}");
    EXPECT_EQ(CompositeFormat::Format("[{0,-4}]", {7}), "[7   ]");
    EXPECT_EQ(CompositeFormat::Format("{0}{0}", {true}), "truetrue");
    // With two arguments {2} is out of range, and D is refused because 1.5 is not whole.
    for (const char* malformed : {"{2}", "{0", "a}b", "{x}", "{0:Q}", "{0:D}"}) {
        EXPECT_THROW(CompositeFormat::Format(malformed, {1.5, 2}), std::invalid_argument) << malformed;
    }
}

}  // namespace
}  // namespace velmor
