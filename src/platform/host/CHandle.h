#pragma once

#include <memory>

namespace velmor {

template <auto Free>
struct CDeleter {
    template <class T>
    void operator()(T* handle) const {
        Free(handle);
    }
};

/// Owns a handle of a C library: `CHandle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using CHandle = std::unique_ptr<T, CDeleter<Free>>;

}  // namespace velmor
