#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shared/core/Any.h"
#include "shared/core/Bytes.h"

namespace velmor {

class Decimal;

/// Small operations on UTF-8 texts. None depends on the locale, and letter case means ASCII letters.
class StringHelper {
public:
    static bool IsEmpty(std::string_view str) { return str.empty(); }
    template <std::same_as<std::string> Text>
    static bool IsEmpty(const std::optional<Text>& str) {
        return !str || str->empty();
    }

    static std::string_view Trim(std::string_view text);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    /// Keeps empty parts, so there is always at least one.
    static std::vector<std::string> Split(std::string_view text, char separator);
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    /// The first line made a sentence: a capital at its start, and a full stop at its end unless it ends in one
    /// already or in a colon before the lines that follow. Those are kept as they stand.
    static std::string AsSentence(std::string_view text);
    /// Each absolute path of a text on a line of its own, for a box that does not wrap its lines. A path runs on over
    /// spaces while the words hold a slash.
    static std::string PathsOnLinesOfTheirOwn(std::string_view text);
    /// Removes every match of a regular expression.
    static std::string TrimSpecial(const std::string& src, const std::string& pattern = "[^a-zA-Z0-9_]+");

    /// Fills "{0}", "{1}" and so on in a format that is data. Throws when the format is malformed.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return fmt::vformat(format, fmt::make_format_args(args...));
    }

    static Bytes ToUtf8(std::string_view str) { return {str.begin(), str.end()}; }
    static Bytes ToBytes(std::string_view str) { return ToUtf8(str); }
    static Bytes ToByteArray(std::string_view str) { return ToUtf8(str); }
    /// Bytes that are not UTF-8 become the replacement character.
    static std::string Utf8ToString(ByteView src);
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view units);
    /// Replaces escapes of a backslash, "u" and four hexadecimal digits.
    static std::string Unicode2String(std::string_view source);

    /// Throws `std::invalid_argument` for an odd length or a character that is no hexadecimal digit.
    static Bytes HexToBytes(std::string_view hexString);
    static std::string BytesToHex(ByteView bytes);

    /// Both count in UTF-16 code units.
    static bool HaveRepeat(std::string_view src);
    static int ELFhash(std::string_view str, int max);

    /// The value's type and text, so that equal numbers of different types give different keys; "" for none.
    static std::string GetObjectKey(const Any& obj);

    static const std::set<std::string, std::less<>>& BaseComnonTypes();
    static bool IsBaseType(std::string_view typeString) { return BaseComnonTypes().contains(typeString); }

    /// The number that the whole text spells, blanks around it aside. For the types of the functions below.
    template <class Number>
    static std::optional<Number> TryParse(std::string_view src);

    static std::uint8_t ToByte(std::string_view src, std::uint8_t def = 0);
    static int ToInt(std::string_view src, int def = -1);
    static std::int64_t ToLong(std::string_view src, std::int64_t def = -1);
    static float ToFloat(std::string_view src, float def = -1);
    static double ToDouble(std::string_view src, double def = -1);
    static Decimal ToDecimal(std::string_view src, Decimal def);
};

}  // namespace velmor
