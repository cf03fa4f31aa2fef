#pragma once

#include <string_view>

namespace velmor {

/// Makes the benchmark program play one of the window's sessions in place of the benchmarks.
inline constexpr std::string_view WindowSessionFlag = "--window-session";

/// Six-card rounds in the first room, played by taps and drawn into a window, and then every screen opened; prints
/// one "name value" line for each of the window's figures. Once started up, and every two and a half seconds at least
/// of its play, it prints "giving way" and waits for a line on its input. Gives the program's exit status.
int PlayWindowSession();

}  // namespace velmor
