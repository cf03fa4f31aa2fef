#include "shared/collections/Convert.h"

#include <cmath>
#include <utility>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

[[noreturn]] void ThrowOverflow(const Any& value) {
    Throw<std::overflow_error>(value.ToString() + " is out of range");
}

template <class Number>
Number Parse(const Any& value) {
    // Every kind of number prints in a form that parses back exactly, so texts and numbers share one path.
    if (const auto number = StringHelper::TryParse<Number>(value.ToString())) return *number;
    Throw<InvalidCastError>(fmt::format("cannot convert {} '{}' to a number", value.FullTypeName(), value.ToString()));
}

}  // namespace

bool Convert::ToBool(const Any& value) {
    const auto* text = value.Peek<std::string>();
    // A text must be one of the two words in any case: the number 1 gives true, but the text "1"
    // throws.
    if (!text) return ToDouble(value) != 0;
    const std::string word = StringHelper::ToLower(StringHelper::Trim(*text));
    if (word != "true" && word != "false") Throw<InvalidCastError>(fmt::format("cannot convert '{}' to a flag", *text));
    return word == "true";
}

int Convert::ToInt(const Any& value) {
    const std::int64_t number = ToLong(value);
    if (!std::in_range<int>(number)) ThrowOverflow(value);
    return static_cast<int>(number);
}

std::int64_t Convert::ToLong(const Any& value) {
    if (!value.HasValue()) return 0;
    if (value.Is<bool>()) return value.As<bool>();
    // Integers bypass `double`, which is exact for all of them only up to 2^53.
    if (!value.Is<float>() && !value.Is<double>()) return Parse<std::int64_t>(value);
    const double rounded = std::nearbyint(ToDouble(value));
    // The upper bound is exclusive because 2^63 itself does not fit. NaN fails both comparisons,
    // so the negated test catches it too.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) ThrowOverflow(value);
    return static_cast<std::int64_t>(rounded);
}

float Convert::ToFloat(const Any& value) {
    return static_cast<float>(ToDouble(value));
}

double Convert::ToDouble(const Any& value) {
    if (!value.HasValue()) return 0;
    if (value.Is<bool>()) return value.As<bool>();
    // Widening keeps the float's exact value, without a detour through text.
    if (value.Is<float>()) return value.As<float>();
    return Parse<double>(value);
}

}  // namespace velmor
