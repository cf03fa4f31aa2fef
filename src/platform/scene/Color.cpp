/*
 * Reads colours from text and packs them into bytes. Names and "#" digits share one path: a name
 * only looks up digits, which `ParseHex` then turns into channels.
 */
#include "platform/scene/Color.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
    // Short digits are divided by 15 and pairs by 255, so "f" and "ff" both give 1. "f80" gives 1,
    // 8/15 and 0, and alpha keeps its initial 1.
    const std::size_t width = size <= 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < size; ++i) {
        const char* start = digits.data() + i * width;
        unsigned value = 0;
        // `from_chars` stops at the first character that is no hex digit, so "0g" ends one short
        // and is refused.
        if (std::from_chars(start, start + width, value, 16).ptr != start + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint8_t ToByte(float channel) {
    // Clamping comes before the cast, which is undefined for values a byte cannot hold. 0.5 gives
    // 127.5 + 0.5 = 128; NaN fails the comparison and gives 0.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    static const std::map<std::string, std::string_view> named = {
        {"white", "fff"},     {"black", "000"},     {"red", "f00"},      {"green", "008000"},  {"blue", "00f"},
        {"yellow", "ff0"},    {"cyan", "0ff"},      {"magenta", "f0f"},  {"orange", "ffa500"}, {"purple", "800080"},
        {"grey", "808080"},   {"gray", "808080"},   {"brown", "a52a2a"}, {"lime", "0f0"},      {"navy", "000080"},
        {"silver", "c0c0c0"}, {"maroon", "800000"}, {"olive", "808000"}, {"teal", "008080"},   {"clear", "0000"}};
    const auto found = named.find(StringHelper::ToLower(text));
    return found == named.end() ? std::nullopt : ParseHex(found->second);
}

Color32 Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace velmor
