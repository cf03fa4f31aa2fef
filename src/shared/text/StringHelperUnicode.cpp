/*
 * Converts between UTF-8 and UTF-16 and resolves Unicode escapes. All conversions run through
 * Transcode, which decodes one code point at a time and does not fail on bad input.
 */
#include <boost/locale/utf.hpp>
#include <charconv>

#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point ReplacementCharacter = 0xFFFD;

template <class To, class From>
std::basic_string<To> Transcode(std::basic_string_view<From> text) {
    std::basic_string<To> result;
    result.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        utf::code_point point = utf::utf_traits<From>::decode(next, text.end());
        if (point == utf::illegal || point == utf::incomplete) {
            point = ReplacementCharacter;
            // Resumes one unit after the bad start, because decoding may already have moved past a
            // good character: the bytes C3 41 give the replacement character and then "A".
            next = start + 1;
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(result));
    }
    return result;
}

constexpr std::size_t EscapeLength = 6;

// A backslash without "u" or "U" and four hexadecimal digits is no escape, and the caller then
// copies it as it stands.
std::optional<char16_t> LeadingEscape(std::u16string_view text) {
    if (text.size() < EscapeLength || text[0] != u'\\' || (text[1] != u'u' && text[1] != u'U')) return std::nullopt;
    const std::string digits = StringHelper::FromUtf16(text.substr(2, 4));
    const char* end = digits.data() + digits.size();
    std::uint16_t unit = 0;
    if (std::from_chars(digits.data(), end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

}  // namespace

std::string StringHelper::Utf8ToString(ByteView src) {
    return Transcode<char>(std::string_view(reinterpret_cast<const char*>(src.data()), src.size()));
}

std::u16string StringHelper::ToUtf16(std::string_view text) {
    return Transcode<char16_t>(text);
}

std::string StringHelper::FromUtf16(std::u16string_view units) {
    return Transcode<char>(units);
}

std::string StringHelper::Unicode2String(std::string_view source) {
    // In UTF-16, so that two escapes can form one surrogate pair.
    const std::u16string units = ToUtf16(source);
    std::u16string result;
    for (std::u16string_view rest = units; !rest.empty();) {
        const auto escaped = LeadingEscape(rest);
        result += escaped.value_or(rest[0]);
        rest.remove_prefix(escaped ? EscapeLength : 1);
    }
    return FromUtf16(result);
}

}  // namespace velmor
