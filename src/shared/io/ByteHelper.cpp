/*
 * Turns bytes into hex digits or UTF-8 text; the overloads with a position cut out their part with
 * `Slice` and hand it to those that take a whole view.
 */
#include "shared/io/ByteHelper.h"

#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

ByteView Slice(ByteView bytes, int offset, int count) {
    if (offset < 0 || count < 0) ThrowBadIndex(std::min(offset, count), SizeOf(bytes));
    // Subtracting avoids the overflow that `offset + count` could have. With 4 bytes, offset 3 and
    // count 2, 2 exceeds 1 and index 4 is reported.
    if (count > SizeOf(bytes) - offset) ThrowBadIndex(std::max(offset, SizeOf(bytes)), SizeOf(bytes));
    return bytes.subspan(offset, count);
}

}  // namespace

std::string ByteHelper::ToHex(ByteView bytes, std::string_view format) {
    const char letter = At(format, 0);
    // Builds the pattern once for all bytes: "X2" becomes "{:02X}", which shows 10 as "0A".
    const std::string each = fmt::format("{{:0{}{}}}", StringHelper::ToByte(format.substr(1), 1), letter);
    std::string text;
    for (const std::uint8_t byte : bytes) text += StringHelper::Format(each, byte);
    return text;
}

std::string ByteHelper::ToHex(ByteView bytes, int offset, int count) {
    return ToHex(Slice(bytes, offset, count));
}

std::string ByteHelper::Utf8ToStr(ByteView bytes) {
    return StringHelper::Utf8ToString(bytes);
}

std::string ByteHelper::Utf8ToStr(ByteView bytes, int index, int count) {
    return Utf8ToStr(Slice(bytes, index, count));
}

}  // namespace velmor
