#include "framework/NumberExtention.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

namespace velmor {
namespace {

/// `size` / `unit`, with ties rounded up. Dividing last keeps 10125 / 1000 an exact tie.
std::string Formatted(double size, double unit, std::string_view format) {
    // As unsigned char: a byte of a non-ASCII letter is a negative char, which these two must not be given.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(format[at]); };
    const bool isFixed = format.size() == 2 && std::tolower(byte(0)) == 'f' && std::isdigit(byte(1));
    if (!isFixed) return fmt::format("{}", size / unit);
    const int decimals = format[1] - '0';
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", std::round(size * scale / unit) / scale, decimals);
}

}  // namespace

std::string NumberExtention::Grouped(std::string text, char splitChar, int splitCharCount) {
    if (splitCharCount <= 0) return text;
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    const int wholeEnd = static_cast<int>(std::min(text.find('.'), text.size()));
    for (int at = wholeEnd - splitCharCount; at > firstDigit; at -= splitCharCount) text.insert(at, 1, splitChar);
    return text;
}

std::string NumberExtention::ShortDecimal(double number, std::string_view format) {
    const double whole = std::trunc(std::abs(number));
    std::string text =
        std::abs(number) - whole < 0.01 ? Formatted(whole, 1, "f0") : Formatted(std::abs(number), 1, format);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    return number < 0 && text != "0" ? "-" + text : text;
}

std::string NumberExtention::Abbreviated(double number, std::string_view format) {
    const double size = std::abs(number);
    const auto [unit, suffix] = size < 1e4   ? std::pair(1.0, "")
                                : size < 1e6 ? std::pair(1e3, "K")
                                : size < 1e9 ? std::pair(1e6, "M")
                                             : std::pair(1e9, "B");
    std::string text = Formatted(size, unit, format);
    if (const auto point = text.find('.'); point != std::string::npos && text.find_last_not_of('0') == point)
        text.erase(point);
    return (number < 0 ? "-" : "") + text + suffix;
}

}  // namespace velmor
