/*
 * Spells 0 to 100 from two word tables and gives digits above that.
 */
#include "app/services/NumberEnglish.h"

#include <cstdlib>

namespace velmor {
namespace {

constexpr const char* nEnglish0_19[] = {
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr const char* nEnglishTenTimes[] = {"twenty",  "thirty", "forty",  "fifty",      "sixty",
                                            "seventy", "eighty", "ninety", "one hundred"};

}  // namespace

std::string NumberEnglish::Get(int number) {
    // The value is widened first, since the lowest int has no positive counterpart in int.
    const long long value = std::llabs(number);
    if (value < 20) return nEnglish0_19[value];
    if (value > 100) return std::to_string(value);
    // The table starts at twenty, hence the 2: 42 takes entry 2, "forty", and adds "-two", while
    // 100 takes entry 8, "one hundred".
    const std::string tens = nEnglishTenTimes[value / 10 - 2];
    return value % 10 == 0 ? tens : tens + "-" + nEnglish0_19[value % 10];
}

}  // namespace velmor
