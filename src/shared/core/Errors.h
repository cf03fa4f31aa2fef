#pragma once

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "shared/core/SourcePlace.h"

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

/// Where an exception was thrown, so that the guard that catches it can say so. The game's own throws carry it: the
/// checks below, and the explicit throws through `Throw`. The place costs nothing until something is thrown.
class ThrowPlace {
public:
    explicit ThrowPlace(SourcePlace where) : _where(where) {}
    virtual ~ThrowPlace() = default;

    SourcePlace Where() const { return _where; }
    /// The exception's own type, which the catchers see.
    virtual const std::type_info& Kind() const = 0;

private:
    SourcePlace _where;
};

/// An exception of type `E` that knows where it was thrown; it is caught as an `E`.
template <class E>
class ThrownAt final : public E, public ThrowPlace {
public:
    template <class... Arguments>
    explicit ThrownAt(SourcePlace where, Arguments&&... arguments)
        : E(std::forward<Arguments>(arguments)...), ThrowPlace(where) {}

    const std::type_info& Kind() const override { return typeid(E); }
};

/// Throws an `E` with that message, marked with the place of the call.
template <class E>
[[noreturn]] void Throw(std::string message, SourcePlace where = SourcePlace::current()) {
    throw ThrownAt<E>(where, std::move(message));
}

/// The place where the exception was thrown, when it carries one.
const ThrowPlace* ThrowPlaceOf(const std::exception& error);

/// Without a place, as a `Ref` that is followed throws, the guard names itself. The place goes by value, so that the
/// checks below make it only when they throw.
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType, SourcePlace where);
[[noreturn]] void ThrowBadIndex(long long index, long long size);
[[noreturn]] void ThrowBadIndex(long long index, long long size, SourcePlace where);

/// Follows a pointer, shared pointer or optional; throws when there is nothing behind it.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, SourcePlace where = SourcePlace::current()) {
    if (!pointer) ThrowMissingObject(typeid(Pointer), where);
    return *pointer;
}

/// Indexes by data; throws when the index is negative or past the end.
template <class List>
decltype(auto) At(List&& list, long long index, SourcePlace where = SourcePlace::current()) {
    const auto size = static_cast<long long>(std::size(list));
    if (index < 0 || index >= size) ThrowBadIndex(index, size, where);
    return list[static_cast<std::size_t>(index)];
}

/// The size of a container as the `int` that the game counts in.
template <class List>
int SizeOf(const List& list) {
    return static_cast<int>(std::size(list));
}

}  // namespace velmor
