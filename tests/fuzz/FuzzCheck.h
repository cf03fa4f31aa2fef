#pragma once

// Shared by the fuzz programs. A broken promise escapes as an exception of its own: libFuzzer keeps the input
// that caused it, and the replay test reports it as a failure.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "shared/core/Bytes.h"
#include "shared/core/Errors.h"

namespace velmor {

/// A reader broke one of its promises.
struct FuzzFailure : std::logic_error {
    using std::logic_error::logic_error;
};

inline void FuzzExpect(bool holds, const std::string& promise) {
    if (!holds) throw FuzzFailure(promise);
}

/// For readers whose documented error is a plain `std::runtime_error`, where subclasses mean something else. One
/// thrown through `Throw<std::runtime_error>` is plain too: it only carries the place it was thrown from.
inline void RethrowUnlessPlain(const std::runtime_error& error) {
    const ThrowPlace* place = ThrowPlaceOf(error);
    if ((place ? place->Kind() : typeid(error)) != typeid(std::runtime_error)) throw;
}

inline ByteView FuzzInput(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

}  // namespace velmor
