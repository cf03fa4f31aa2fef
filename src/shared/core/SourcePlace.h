#pragma once

// Where a call was written, for log lines. It is std::source_location wherever the standard library can provide one;
// some compilers lack the builtin it needs and get the older builtins instead, which name the function more briefly.

#include <version>

#if __cpp_lib_source_location
#include <source_location>

namespace velmor {

using SourcePlace = std::source_location;

}  // namespace velmor

#else
#include <cstdint>

namespace velmor {

class SourcePlace {
public:
    static constexpr SourcePlace current(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                         const char* function = __builtin_FUNCTION()) noexcept {
        SourcePlace place;
        place._file = file;
        place._line = static_cast<std::uint_least32_t>(line);
        place._function = function;
        return place;
    }

    constexpr const char* file_name() const noexcept { return _file; }
    constexpr std::uint_least32_t line() const noexcept { return _line; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }
    constexpr const char* function_name() const noexcept { return _function; }

private:
    const char* _file = "";
    std::uint_least32_t _line = 0;
    const char* _function = "";
};

}  // namespace velmor

#endif
