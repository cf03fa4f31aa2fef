/*
 * Does decimal arithmetic by widening the operands to 256-bit integers, computing exactly there
 * and rounding once at the end. Scaled brings a number to a given power of ten, the operators
 * combine the integers, and Rounded fits the result back into 96 bits. The code relies on a power
 * of ten of at most 28, which FromWords enforces for words from outside.
 */
#include "shared/math/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

/// Holds the product of any two magnitudes.
using Wide = boost::multiprecision::checked_int256_t;

constexpr int MaxScale = 28;
constexpr int MagnitudeBits = 96;
constexpr int ScaleShift = 16;
constexpr std::uint32_t ScaleMask = 0xFFu << ScaleShift;
constexpr std::uint32_t SignBit = 1u << 31;

int ScaleOf(const Decimal::Words& words) {
    return static_cast<int>((words[3] & ScaleMask) >> ScaleShift);
}

int ScaleOf(const Decimal& number) {
    return ScaleOf(number.ToWords());
}

// The exponent must not be negative; callers pass the difference between a scale and a smaller or
// equal one.
Wide PowerOfTen(int exponent) {
    return pow(Wide(10), exponent);
}

/// The number times ten to the power of `scale`, which is at least its own.
Wide Scaled(const Decimal& number, int scale) {
    const auto& words = number.ToWords();
    // The widest case, a 96-bit magnitude times 10^28, takes 190 bits and so leaves room for the
    // sign and a sum.
    const Wide magnitude =
        (Wide(words[2]) << 64 | Wide(words[1]) << 32 | words[0]) * PowerOfTen(scale - ScaleOf(number));
    return words[3] & SignBit ? -magnitude : magnitude;
}

// Takes magnitudes without a sign, so negative numbers round like positive ones. Doubling the rest
// finds the exact half: 25 / 10 gives 2 and 35 / 10 gives 4.
Wide DivideToEven(const Wide& magnitude, const Wide& divisor) {
    const Wide quotient = magnitude / divisor, twiceRest = magnitude % divisor * 2;
    const bool up = twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0);
    return up ? quotient + 1 : quotient;
}

/// Drops as few digits as it takes to fit.
Decimal Rounded(const Wide& value, int scale) {
    for (int kept = std::min(scale, MaxScale); kept >= 0; --kept) {
        // Each try divides the original value, so that it is rounded only once: 146 less two
        // digits is 1, but by way of 15 it would become 2.
        const Wide magnitude = DivideToEven(abs(value), PowerOfTen(scale - kept));
        // Tested after the division, because rounding up can itself carry into a 97th bit.
        if (magnitude >> MagnitudeBits != 0) continue;
        const auto word = [&](int index) { return static_cast<std::uint32_t>(magnitude >> 32 * index & 0xFFFFFFFFu); };
        return Decimal::FromWords({word(0), word(1), word(2), kept << ScaleShift | (value < 0 ? SignBit : 0)});
    }
    Throw<std::overflow_error>("the number is too large for a decimal");
}

}  // namespace

Decimal::Decimal(std::int64_t whole) : Decimal(Rounded(whole, 0)) {}

Decimal Decimal::FromWords(const Words& words) {
    if (ScaleOf(words) > MaxScale || (words[3] & ~(ScaleMask | SignBit)) != 0) {
        Throw<std::invalid_argument>("the bytes are no decimal number");
    }
    Decimal number;
    number._words = words;
    return number;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    text = StringHelper::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // Without a point this is the text's length, so nothing is erased and the scale is 0. "12.345"
    // gives the digits 12345 and scale 3. A second point or sign stays in the digits and fails the
    // next check.
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string digits = std::string(text).erase(point, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;

    // Far beyond the last place that is kept, digits would only overflow the wide type.
    digits.resize(std::min(digits.size(), point + MaxScale + 16));
    try {
        Wide magnitude = 0;
        for (const char digit : digits) magnitude = magnitude * 10 + (digit - '0');
        return Rounded(negative ? -magnitude : magnitude, static_cast<int>(digits.size() - point));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

std::string Decimal::ToString() const {
    const int scale = ScaleOf(*this);
    const Wide value = Scaled(*this, scale);
    // Padding to one digit more than the scale leaves a digit before the point: 5 at scale 2
    // becomes "005", then "0.05".
    std::string text = fmt::format("{:0>{}}", abs(value).str(), scale + 1);
    if (scale > 0) text.insert(text.size() - scale, 1, '.');
    return value < 0 ? '-' + text : text;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    // Zero gets a sign bit too, but Scaled turns it into plain zero, so it still prints and
    // compares as 0.
    negated._words[3] ^= SignBit;
    return negated;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(ScaleOf(a), ScaleOf(b));
    return Rounded(Scaled(a, scale) + Scaled(b, scale), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // The scales add up, to 56 at most, and Rounded brings them back to 28: 1.5 * 0.25 is 15 * 25
    // = 375 at scale 3.
    return Rounded(Scaled(a, ScaleOf(a)) * Scaled(b, ScaleOf(b)), ScaleOf(a) + ScaleOf(b));
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // At a common scale 1.5 equals 1.50, although their words differ.
    return Scaled(a, MaxScale).compare(Scaled(b, MaxScale)) <=> 0;
}

}  // namespace velmor
