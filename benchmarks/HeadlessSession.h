#pragma once

#include <string_view>

namespace velmor {

/// Makes the benchmark program play one of the headless benchmark's sessions in place of the benchmarks.
inline constexpr std::string_view HeadlessSessionFlag = "--headless-session";

/// The driver's autoplay takes a new account through its first rounds, with no window; prints a "headless_speed"
/// line. Once started up, and every half second or so of its play, it prints "giving way" and waits for a line on its
/// input. Gives the program's exit status.
int PlayHeadlessSession();

}  // namespace velmor
