#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "shared/core/Bytes.h"
#include "shared/core/Errors.h"

namespace velmor {

/// Bytes as text, and numbers stored into an array. A position outside the array throws.
class ByteHelper {
public:
    static std::string ToHex(std::uint8_t b) { return ToHex(ByteView(&b, 1)); }
    /// `format` is "X" or "x" for the letter case, then the least number of digits for a byte.
    static std::string ToHex(ByteView bytes, std::string_view format = "X2");
    static std::string ToHex(ByteView bytes, int offset, int count);

    static std::string Utf8ToStr(ByteView bytes);
    static std::string Utf8ToStr(ByteView bytes, int index, int count);
    static std::string ToStr(ByteView bytes) { return Utf8ToStr(bytes); }
    static std::string ToStr(ByteView bytes, int index, int count) { return Utf8ToStr(bytes, index, count); }

    /// Least significant byte first. The bytes that fit are stored before it throws.
    static void WriteTo(std::span<std::uint8_t> bytes, int offset, std::integral auto num) {
        for (int i = 0; i < static_cast<int>(sizeof num); ++i) {
            At(bytes, static_cast<long long>(offset) + i) = static_cast<std::uint8_t>(num >> 8 * i);
        }
    }
};

}  // namespace velmor
