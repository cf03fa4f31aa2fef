#pragma once

#include "shared/core/RestartHooks.h"

namespace velmor {

/// Starts a static setting at its default, and puts that back at a restart: `int Game::Lives = Default<Lives>(3);`
template <auto& Setting>
auto Default(std::remove_reference_t<decltype(Setting)> value) {
    static const auto initial = value;
    RestartHooks::Add([] { Setting = initial; });
    return value;
}

}  // namespace velmor
