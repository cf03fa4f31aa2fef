#pragma once

#include "shared/core/Any.h"

namespace velmor {

/// Turns any number, flag or text into the wanted kind, where `Any::As` insists on the exact type.
/// None gives 0 or false. Halves round to even. Throws for overflow and for what cannot be converted.
class Convert {
public:
    static bool ToBool(const Any& value);
    static int ToInt(const Any& value);
    static std::int64_t ToLong(const Any& value);
    static float ToFloat(const Any& value);
    static double ToDouble(const Any& value);
};

}  // namespace velmor
