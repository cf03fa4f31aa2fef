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

namespace {

template <class E>
[[noreturn]] void ThrowFrom(const SourcePlace* where, std::string message) {
    if (where) throw ThrownAt<E>(*where, std::move(message));
    throw E(std::move(message));
}

}  // namespace

const ThrowPlace* ThrowPlaceOf(const std::exception& error) {
    return dynamic_cast<const ThrowPlace*>(&error);
}

void ThrowMissingObject(const std::type_info& pointerType, const SourcePlace* where) {
    ThrowFrom<MissingObjectError>(
        where, fmt::format("followed a {} whose target is absent or destroyed", TypeName(pointerType)));
}

void ThrowBadIndex(long long index, long long size, const SourcePlace* where) {
    ThrowFrom<std::out_of_range>(where, fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace velmor
