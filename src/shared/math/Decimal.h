#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

/// An exact decimal number: a sign and a 96-bit magnitude, divided by a power of ten from 0 to 28.
/// Digits that do not fit are rounded, halves to even; a whole part that does not fit throws `std::overflow_error`.
class Decimal {
public:
    /// The magnitude from its low word up, then a word with the power of ten in bits 16 to 23 and the sign in bit 31.
    using Words = std::array<std::uint32_t, 4>;

    Decimal() = default;
    Decimal(std::int64_t whole);

    /// Throws `std::invalid_argument` when the last word is not of the form above.
    static Decimal FromWords(const Words& words);
    const Words& ToWords() const { return _words; }

    static std::optional<Decimal> TryParse(std::string_view text);
    /// Keeps trailing zeros: 1.50 stays "1.50".
    std::string ToString() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

private:
    Words _words{};
};

}  // namespace velmor
