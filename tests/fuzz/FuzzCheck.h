#pragma once

// Shared by the fuzz programs. A broken promise escapes as an exception of its own: libFuzzer keeps the input
// that caused it, and the replay test reports it as a failure.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "shared/core/Bytes.h"

namespace velmor {

/// A reader broke one of its promises.
struct FuzzFailure : std::logic_error {
    using std::logic_error::logic_error;
};

inline void FuzzExpect(bool holds, const std::string& promise) {
    if (!holds) throw FuzzFailure(promise);
}

/// For readers whose documented error is a plain `std::runtime_error`, where subclasses mean something else.
inline void RethrowUnlessPlain(const std::runtime_error& error) {
    if (typeid(error) != typeid(std::runtime_error)) throw;
}

inline ByteView FuzzInput(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

}  // namespace velmor
