#pragma once

#include <string>

#include "shared/core/Callback.h"

namespace velmor {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Where every log line of every layer ends up. Callable from any thread.
class LogSink {
public:
    using Listener = Callback<void(const std::string& text, const std::string& stack, LogType type)>;

    static void Write(LogType type, const std::string& text, const std::string& stack = "");

    /// Listeners run on the thread that logs.
    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);

    /// Whether lines also go to the standard error stream; they do at first.
    static void SetEcho(bool echo);
};

}  // namespace velmor
