/*
 * Expands composite format strings into text, one item at a time. Format copies plain characters,
 * cuts out each braced item and hands its value and number format to FormatValue. That turns the
 * value into a Number, a variant of signed, unsigned or double, and picks one of two paths:
 * Standard for a letter with an optional count, Pattern for anything else. Both build on Fixed and
 * Grouped, which work on finished digit text, so rounding comes first and commas come after it. No
 * state is kept between calls.
 */
#include "shared/text/CompositeFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <variant>

#include "shared/core/Errors.h"

namespace velmor {
namespace {

using Number = std::variant<std::int64_t, std::uint64_t, double>;

/// The value as a `Target`, when it holds one of the types `T`.
template <class Target, class... T>
std::optional<Number> ReadAs(const Any& value) {
    // The fold tries the types from left to right, and the first one that matches wins. An empty
    // result means that the value holds none of them.
    std::optional<Number> number;
    ((value.Is<T>() && !number ? void(number = Number(static_cast<Target>(value.As<T>()))) : void()), ...);
    return number;
}

// Whole numbers keep 64 bits, signed or unsigned, so D and X can show every digit without passing
// through double. Plain char and bool are in none of the lists.
std::optional<Number> NumberOf(const Any& value) {
    if (auto whole = ReadAs<std::int64_t, int, long, long long, short, signed char>(value)) return whole;
    if (auto natural =
            ReadAs<std::uint64_t, unsigned, unsigned long, unsigned long long, unsigned short, unsigned char>(value)) {
        return natural;
    }
    return ReadAs<double, double, float>(value);
}

double AsDouble(const Number& number) {
    return std::visit([](auto n) { return static_cast<double>(n); }, number);
}

bool IsWhole(const Number& number) {
    return !std::holds_alternative<double>(number);
}

/// Puts a comma between each three digits of the whole part.
std::string Grouped(const std::string& digits) {
    // With no point in the text, the whole part runs to its end. The minus sign is copied first,
    // so that no comma can follow it.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string result = digits.substr(0, start);
    for (std::size_t i = start; i < point; ++i) {
        // Counts from the point leftwards: in "-1234567.5" the point is at 8, so commas go in
        // before index 2 and index 5, which gives "-1,234,567.5".
        if (i > start && (point - i) % 3 == 0) result += ',';
        result += digits[i];
    }
    return result + digits.substr(point);
}

std::string WholeDigits(const Number& number, int minimum, bool hexadecimal, bool upper) {
    if (hexadecimal) {
        // Negative numbers show their two's complement, as a 64-bit number.
        const std::uint64_t bits =
            std::visit([](auto n) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(n)); }, number);
        return upper ? fmt::format("{:0{}X}", bits, minimum) : fmt::format("{:0{}x}", bits, minimum);
    }
    return std::visit(
        [&](auto n) {
            using T = decltype(n);
            // std::visit needs this branch to compile for double as well. Standard checks IsWhole
            // before it calls, so a double does not get here.
            if constexpr (std::same_as<T, double>) {
                return std::string();
            } else {
                // The magnitude is negated as an unsigned number, because the smallest 64-bit
                // integer has no positive counterpart. The minimum counts digits without the sign,
                // so -5 with a minimum of 3 gives "-005".
                const bool negative = n < 0;
                const std::uint64_t magnitude =
                    negative ? std::uint64_t(0) - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
                return (negative ? "-" : "") + fmt::format("{:0{}}", magnitude, minimum);
            }
        },
        number);
}

std::string Fixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A negative number that rounds to zero shows no sign.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// fmt writes at least two exponent digits, and this pads them to three: 12345.678 with two
// decimals goes from "1.23e+04" to "1.23E+004" in upper case.
std::string Exponent(double value, int decimals, bool upper) {
    std::string text = fmt::format("{:.{}e}", value, decimals);
    const std::size_t e = text.find('e');
    const char sign = text[e + 1];
    std::string power = text.substr(e + 2);
    while (power.size() < 3) power.insert(0, "0");
    return text.substr(0, e) + (upper ? 'E' : 'e') + sign + power;
}

/// A pattern such as "#,##0.00%": what stands before and after the digits is kept as it is.
std::string Pattern(double value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    // A pattern with no digit place shows no number at all and comes back as it stands.
    if (first == std::string_view::npos) return std::string(pattern);
    const std::size_t last = pattern.find_last_of("0#");
    const std::string_view digits = pattern.substr(first, last - first + 1);
    const std::string before(pattern.substr(0, first));
    const std::string after(pattern.substr(last + 1));
    // The scaling must come before the rounding in Fixed. With "0.0%", 0.256 becomes 25.6 and then
    // "25.6%".
    if ((before + after).find('%') != std::string::npos) value *= 100;

    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
    // Each "0" is a digit that must show, and each "#" one that may. The number is rounded to all
    // the decimals together, then the optional ones are trimmed: "0.0##" turns 1.5 into "1.500"
    // and then "1.5".
    const int minimumWhole = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    const int minimumDecimals = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
    const int decimals = minimumDecimals + static_cast<int>(std::count(fraction.begin(), fraction.end(), '#'));

    std::string text = Fixed(value, decimals);
    // The sign is read after rounding, so a value that rounds to zero has lost it already. It is
    // set aside so that the steps below see digits only.
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    std::size_t dot = text.find('.');
    if (dot != std::string::npos) {
        // Optional decimals drop their trailing zeros, and a bare point goes with them.
        std::size_t keep = text.size();
        while (keep > dot + 1 + minimumDecimals && text[keep - 1] == '0') --keep;
        if (keep == dot + 1) keep = dot;
        text.resize(keep);
    }
    dot = std::min(text.find('.'), text.size());
    // Without a "0" before the point, a lone zero there is dropped, so "#.##" shows 0.5 as ".5".
    // If nothing is left, as for 0 with "#", the text becomes "0" further down.
    if (text.compare(0, dot, "0") == 0 && minimumWhole == 0) {
        text.erase(0, 1);
        --dot;
    }
    // Padding comes before grouping, so the added zeros get commas too: "0,000" shows 7 as
    // "0,007".
    if (static_cast<int>(dot) < minimumWhole) text.insert(0, minimumWhole - dot, '0');
    if (whole.find(',') != std::string_view::npos) text = Grouped(text);
    if (text.empty()) text = "0";

    // The sign stands next to the digits, after any leading text: "$0.00" shows -1.5 as "$-1.50".
    return before + (negative ? "-" : "") + text + after;
}

// The case of the letter matters only to X and E, whose output has letters of its own. D and X
// leave the switch for a value held as double, even one such as 2.0, and reach the throw at the
// end.
std::string Standard(const Number& number, char letter, std::optional<int> count) {
    const bool upper = letter >= 'A' && letter <= 'Z';
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'D':
            if (IsWhole(number)) return WholeDigits(number, count.value_or(1), false, upper);
            break;
        case 'X':
            if (IsWhole(number)) return WholeDigits(number, count.value_or(1), true, upper);
            break;
        case 'N': return Grouped(Fixed(AsDouble(number), count.value_or(2)));
        case 'F': return Fixed(AsDouble(number), count.value_or(2));
        case 'P': return Grouped(Fixed(AsDouble(number) * 100, count.value_or(2))) + "%";
        case 'E': return Exponent(AsDouble(number), count.value_or(6), upper);
        case 'G':
            // Whole numbers ignore the count. For a double it means significant digits, at least
            // one; without a count, fmt writes the shortest text that reads back as the same
            // double.
            if (count && !IsWhole(number)) return fmt::format("{:.{}g}", AsDouble(number), std::max(*count, 1));
            return std::visit([](auto n) { return fmt::format("{}", n); }, number);
        default: Throw<std::invalid_argument>(fmt::format("unknown number format '{}'", letter));
    }
    Throw<std::invalid_argument>(fmt::format("number format '{}' needs a whole number", letter));
}

// Three outcomes: nullopt for no text, -1 for text that is not a plain count, else the count. The
// limit is tested before each further digit, so 999 passes, 1000 gives -1, and the int cannot
// overflow.
std::optional<int> CountOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || count > 99) return -1;
        count = count * 10 + (c - '0');
    }
    return count;
}

// Reads both indexes and alignments, which is why a minus sign is allowed here. Empty text, a lone
// "-" and blanks all throw.
int ReadInteger(std::string_view text, std::string_view format) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const std::optional<int> value = CountOf(digits);
    if (!value || *value < 0) Throw<std::invalid_argument>(fmt::format("malformed format \"{}\"", format));
    return negative ? -*value : *value;
}

}  // namespace

std::string CompositeFormat::FormatValue(const Any& value, std::string_view numberFormat) {
    const std::optional<Number> number = NumberOf(value);
    if (!number || numberFormat.empty()) return value.ToString();
    const char letter = numberFormat[0];
    const std::optional<int> count = CountOf(numberFormat.substr(1));
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // A letter followed by something other than a count, as in "N2x", is treated as a pattern.
    if (isLetter && count != -1) return Standard(*number, letter, count);
    return Pattern(AsDouble(*number), numberFormat);
}

std::string CompositeFormat::Format(std::string_view format, const std::vector<Any>& values) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                result += '}';
                ++i;
                continue;
            }
            Throw<std::invalid_argument>(fmt::format("a lone '}}' in \"{}\"", format));
        }
        if (c != '{') {
            result += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            result += '{';
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a number format cannot contain one.
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            Throw<std::invalid_argument>(fmt::format("an open '{{' in \"{}\"", format));
        const std::string_view item = format.substr(i + 1, close - i - 1);
        // Moves to the closing brace, and the loop's own step then passes it.
        i = close;

        // The colon is split off first, and a comma is then looked for only before it. Otherwise
        // the comma in "{0:#,##0}" would be read as the start of an alignment.
        const std::size_t colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view numberFormat = colon == std::string_view::npos ? "" : item.substr(colon + 1);
        const std::size_t comma = head.find(',');
        const int index = ReadInteger(head.substr(0, comma), format);
        const int alignment = comma == std::string_view::npos ? 0 : ReadInteger(head.substr(comma + 1), format);
        if (index < 0 || index >= static_cast<int>(values.size())) {
            Throw<std::invalid_argument>(fmt::format("no value {} for \"{}\"", index, format));
        }

        std::string text = FormatValue(values[index], numberFormat);
        // The width is a minimum counted in bytes, and longer text is kept whole. "{0,5}" puts
        // three blanks before "42", and "{0,-5}" puts them after it.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (text.size() < width) {
            const std::string padding(width - text.size(), ' ');
            text = alignment < 0 ? text + padding : padding + text;
        }
        result += text;
    }
    return result;
}

}  // namespace velmor
