/*
 * Implements the text helpers that need neither regular expressions nor UTF decoding of their own.
 * Case changes and comparisons share Lower and Upper, which touch ASCII letters only, so the bytes
 * of longer UTF-8 characters pass through unchanged. The To... number functions, apart from
 * ToDecimal, go through one TryParse template and fall back to the caller's default. HaveRepeat
 * and ELFhash first convert to UTF-16 and work on its units.
 */
#include "shared/text/StringHelper.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "shared/core/Errors.h"
#include "shared/math/Decimal.h"

namespace velmor {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

}  // namespace

// The result is a view into the caller's text, so it must not outlive that text. A text of blanks
// alone gives an empty view.
std::string_view StringHelper::Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == text.npos) return "";
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string StringHelper::ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string StringHelper::ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool StringHelper::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// The stop goes after the last character of the first line that is not blank: "file not found\nsee
// log" becomes "File not found.\nsee log". If that line is blank, none is added.
std::string StringHelper::AsSentence(std::string_view text) {
    std::string sentence(text);
    if (sentence.empty()) return sentence;
    sentence.front() = Upper(sentence.front());
    // A view into the sentence itself, so it must not be used once the insert below has changed
    // the string.
    const std::string_view firstLine = std::string_view(sentence).substr(0, sentence.find('\n'));
    const std::size_t last = firstLine.find_last_not_of(" \t\r");
    if (last != firstLine.npos && std::string_view(".!?:").find(firstLine[last]) == firstLine.npos)
        sentence.insert(last + 1, ".");
    return sentence;
}

std::string StringHelper::PathsOnLinesOfTheirOwn(std::string_view text) {
    std::string lines;
    bool inPath = false;
    bool first = true;
    for (const std::string& word : Split(text, ' ')) {
        const bool pathWord = word.starts_with('/') || (inPath && word.find('/') != std::string::npos);
        // The first word gets no separator. Without the flag, a text that starts with a path would
        // begin with a line break.
        if (!std::exchange(first, false)) lines += pathWord != inPath ? '\n' : ' ';
        lines += word;
        inPath = pathWord;
    }
    return lines;
}

std::vector<std::string> StringHelper::Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char each : text) {
        if (each == separator) {
            parts.emplace_back();
        } else {
            parts.back() += each;
        }
    }
    return parts;
}

// Matches are taken from left to right and the inserted text is not searched again, so replacing
// "aa" with "b" in "aaa" gives "ba".
std::string StringHelper::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match at 0 and remove nothing, so the loop would not end; the
    // text is returned unchanged instead.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

Bytes StringHelper::HexToBytes(std::string_view hexString) {
    if (hexString.size() % 2 != 0) Throw<std::invalid_argument>("The hexString length is odd number!");
    Bytes bytes(hexString.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = &hexString[2 * i];
        // from_chars stops at the first character that is no digit, so both must have been
        // consumed: "4G" stops after the 4 and throws. Either letter case is accepted, but a "0x"
        // prefix is not.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            Throw<std::invalid_argument>(fmt::format("The hexString is illegal! pos:{}", Upper(*pair)));
        }
    }
    return bytes;
}

std::string StringHelper::BytesToHex(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += fmt::format("{:02X}", byte);
    return text;
}

bool StringHelper::HaveRepeat(std::string_view src) {
    // Sorting a copy puts equal units side by side, so one pass over neighbours finds a repeat.
    std::u16string units = ToUtf16(src);
    std::ranges::sort(units);
    return std::ranges::adjacent_find(units) != units.end();
}

int StringHelper::ELFhash(std::string_view str, int max) {
    // Comes before the check of max, so an empty text gives 0 whatever max is.
    if (str.empty()) return 0;
    if (max <= 0) Throw<std::invalid_argument>("the number of buckets must be positive");
    std::uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(str)) {
        hash = (hash << 4) + unit;
        // The top four bits are folded back in and cleared, which keeps the hash below 2^28 so
        // that the next shift loses nothing. For "ab" the hash goes from 97 to 97 * 16 + 98 =
        // 1650, and with a max of 100 the result is 50.
        const std::uint32_t top = hash & 0xF0000000;
        hash = (hash ^ (top >> 24)) & ~top;
    }
    return static_cast<int>(hash % static_cast<std::uint32_t>(max));
}

std::string StringHelper::GetObjectKey(const Any& obj) {
    return obj.HasValue() ? obj.FullTypeName() + '_' + obj.ToString() : "";
}

// The set is built once, on the first call. Its std::less<> lets IsBaseType look up a string_view
// without making a string.
const std::set<std::string, std::less<>>& StringHelper::BaseComnonTypes() {
    static const std::set<std::string, std::less<>> names{"bool",   "char",   "byte",    "sbyte", "short",
                                                          "ushort", "int",    "uint",    "float", "long",
                                                          "double", "string", "decimal", "enum"};
    return names;
}

template <class Number>
std::optional<Number> StringHelper::TryParse(std::string_view src) {
    src = Trim(src);
    // from_chars takes no leading plus, so one is removed here. "+-5" is left alone, since
    // removing its plus would make it pass as -5.
    if (src.starts_with('+') && !src.starts_with("+-")) src.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(src.data(), src.data() + src.size(), number);
    // Rejects text with anything left over, such as "12px", and numbers that do not fit the type,
    // such as "300" for a byte.
    if (error != std::errc() || end != src.data() + src.size()) return std::nullopt;
    return number;
}

// The template's body is visible only here, so other files can link only to the types listed. A
// new type needs a line of its own.
template std::optional<std::uint8_t> StringHelper::TryParse(std::string_view);
template std::optional<int> StringHelper::TryParse(std::string_view);
template std::optional<std::int64_t> StringHelper::TryParse(std::string_view);
template std::optional<float> StringHelper::TryParse(std::string_view);
template std::optional<double> StringHelper::TryParse(std::string_view);

// The default also stands for failure, so a caller who must tell it from a real value should use
// TryParse.
std::uint8_t StringHelper::ToByte(std::string_view src, std::uint8_t def) {
    return TryParse<std::uint8_t>(src).value_or(def);
}

int StringHelper::ToInt(std::string_view src, int def) {
    return TryParse<int>(src).value_or(def);
}

std::int64_t StringHelper::ToLong(std::string_view src, std::int64_t def) {
    return TryParse<std::int64_t>(src).value_or(def);
}

float StringHelper::ToFloat(std::string_view src, float def) {
    return TryParse<float>(src).value_or(def);
}

double StringHelper::ToDouble(std::string_view src, double def) {
    return TryParse<double>(src).value_or(def);
}

Decimal StringHelper::ToDecimal(std::string_view src, Decimal def) {
    return Decimal::TryParse(src).value_or(def);
}

}  // namespace velmor
