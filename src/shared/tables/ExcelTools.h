#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace velmor {

/// The one-byte type keys of the values in a vertical table.
class ExcelTools {
public:
    /// "" for an unknown key.
    static std::string_view TypeKeyToType(int index) {
        return index > 0 && index < std::ssize(Types) ? Types[index] : "";
    }

    /// 0 for an unknown type.
    static int TypeToTypeKey(std::string_view type) {
        const auto found = std::ranges::find(Types, type);
        return found == Types.end() ? 0 : static_cast<int>(found - Types.begin());
    }

private:
    static constexpr std::array<std::string_view, 8> Types{"",    "bool", "float",  "double",
                                                           "int", "long", "string", "enum"};
};

}  // namespace velmor
