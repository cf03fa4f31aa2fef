#pragma once

#include <algorithm>
#include <string_view>

namespace velmor {

/// Knows the names of the plain types.
class SampleCodeTools {
public:
    static bool IsBaseType(std::string_view type) { return std::ranges::count(baseComnonTypes, type) > 0; }

private:
    static constexpr std::string_view baseComnonTypes[] = {"float", "double", "char",   "byte", "short",
                                                           "int",   "long",   "string", "enum", "bool"};
};

}  // namespace velmor
