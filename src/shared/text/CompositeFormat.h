#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/core/Any.h"

namespace velmor {

/// Fills a format that is data, in which "{0}", "{1,-6}" or "{2:N2}" stand for values: an index, an optional
/// alignment (a width, negative to pad on the right) and an optional number format. "{{" and "}}" are braces.
///
/// Number formats are a letter with an optional count: D (at least that many digits), N (thousands separated, two
/// decimals by default), F (two decimals by default), P (times 100, with "%"), E (exponent), X (hexadecimal) and G;
/// or a pattern of "0", "#", ",", "." and "%", as in "0.00" or "#,##0". Values that are not numbers ignore them.
class CompositeFormat {
public:
    /// Throws `std::invalid_argument` for a malformed format or an index with no value.
    static std::string Format(std::string_view format, const std::vector<Any>& values);
    /// One value as "{0:format}" would show it.
    static std::string FormatValue(const Any& value, std::string_view numberFormat);
};

}  // namespace velmor
