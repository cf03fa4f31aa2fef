#pragma once

namespace velmor {

/// Puts static state back as it is when the process starts, so that one process can run the app several times.
/// Whatever keeps mutable static state adds a hook that resets it.
class RestartHooks {
public:
    /// Adding the same function again does nothing. Callable from any thread.
    static void Add(void (*reset)());
    /// Runs the hooks, newest first. They stay registered.
    static void RunAll();
};

/// Declared beside file-level state: `const RestartHook forgetCache([] { cache.clear(); });`
struct RestartHook {
    explicit RestartHook(void (*reset)()) { RestartHooks::Add(reset); }
};

}  // namespace velmor
