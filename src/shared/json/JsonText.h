#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "shared/collections/AnyMap.h"

namespace velmor {

/// A JSON text is malformed, or does not fit the type that it is read as.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Between JSON text and untyped values: none, `bool`, `std::int64_t`, `double`, `std::string`, `AnyList`, `AnyMap`.
class JsonText {
public:
    /// A blank text gives none.
    static Any Parse(std::string_view json);
    /// Compact. Also takes `int`, `float`, `DateTime` and lists of numbers or texts; other types throw.
    static std::string Write(const Any& value);
};

}  // namespace velmor
