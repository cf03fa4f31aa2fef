#include "shared/core/Errors.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>

namespace velmor {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view prefix = "velmor::";
    std::string name = boost::core::demangle(type.name());
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        name.erase(at, prefix.size());
    }
    return name;
}

void ThrowMissingObject(const std::type_info& pointerType) {
    throw MissingObjectError(fmt::format("followed a {} whose target is absent or destroyed", TypeName(pointerType)));
}

void ThrowBadIndex(long long index, long long size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace velmor
