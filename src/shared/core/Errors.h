#pragma once

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace velmor {

/// Something absent or destroyed was used as if it were there.
struct MissingObjectError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A value was read as another type than the one it has.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A type's name as it is written in the code, without our namespace.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);
[[noreturn]] void ThrowBadIndex(long long index, long long size);

/// Follows a pointer, shared pointer or optional; throws when there is nothing behind it.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer) {
    if (!pointer) ThrowMissingObject(typeid(Pointer));
    return *pointer;
}

/// Indexes by data; throws when the index is negative or past the end.
template <class List>
decltype(auto) At(List&& list, long long index) {
    const auto size = static_cast<long long>(std::size(list));
    if (index < 0 || index >= size) ThrowBadIndex(index, size);
    return list[static_cast<std::size_t>(index)];
}

/// The size of a container as the `int` that the game counts in.
template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace velmor
