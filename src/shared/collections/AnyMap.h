#pragma once

#include <string>
#include <vector>

#include "shared/collections/OrderedMap.h"
#include "shared/core/Any.h"

namespace velmor {

/// The untyped dictionary and list, which are also what untyped JSON objects and arrays are read as.
using AnyMap = OrderedMap<std::string, Any>;
using AnyList = std::vector<Any>;

}  // namespace velmor
