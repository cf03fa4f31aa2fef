#pragma once

#include <stdexcept>

namespace velmor {

/// A read ran past the end of the data.
struct EndOfDataError : std::runtime_error {
    explicit EndOfDataError(const char* message = "the data ends too early") : std::runtime_error(message) {}
};

}  // namespace velmor
