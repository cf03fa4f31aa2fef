/*
 * Builds the error texts and throws them. The paired throwers share one message: with a place they
 * go through `Throw`, so `ThrowPlaceOf` can find it later; without one they throw the plain
 * exception, for which `ThrowPlaceOf` gives null.
 */
#include "shared/core/Errors.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>

namespace velmor {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view prefix = "velmor::";
    std::string name = boost::core::demangle(type.name());
    // The search resumes at `at`, since the rest of the name has moved there:
    // `velmor::Ref<velmor::Object>` becomes `Ref<Object>`.
    for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        name.erase(at, prefix.size());
    }
    return name;
}

namespace {

std::string MissingObject(const std::type_info& pointerType) {
    return fmt::format("followed a {} whose target is absent or destroyed", TypeName(pointerType));
}

std::string BadIndex(long long index, long long size) {
    return fmt::format("index {} is outside a list of {}", index, size);
}

}  // namespace

const ThrowPlace* ThrowPlaceOf(const std::exception& error) {
    // The cast goes sideways, which works because `ThrownAt` derives from both the exception and
    // `ThrowPlace`.
    return dynamic_cast<const ThrowPlace*>(&error);
}

void ThrowMissingObject(const std::type_info& pointerType) {
    throw MissingObjectError(MissingObject(pointerType));
}

void ThrowMissingObject(const std::type_info& pointerType, SourcePlace where) {
    Throw<MissingObjectError>(MissingObject(pointerType), where);
}

void ThrowBadIndex(long long index, long long size) {
    throw std::out_of_range(BadIndex(index, size));
}

void ThrowBadIndex(long long index, long long size, SourcePlace where) {
    Throw<std::out_of_range>(BadIndex(index, size), where);
}

}  // namespace velmor
