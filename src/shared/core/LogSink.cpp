/*
 * Passes each log line to the standard error stream while echo is on, then to the listeners. One
 * lock covers both steps, so lines from different threads reach the listeners one at a time.
 */
#include "shared/core/LogSink.h"

#include <cstdio>
#include <mutex>

#include "shared/core/Event.h"

namespace velmor {
namespace {

struct Sink {
    // Recursive because listeners run while it is held: one that logs, or adds or removes a
    // listener, locks it again on the same thread.
    std::recursive_mutex mutex;
    Event<const std::string&, const std::string&, LogType> listeners;
    bool echo = true;
};

Sink& TheSink() {
    static Sink& sink = *new Sink;  // never destroyed: other statics may log as they go
    return sink;
}

const char* Label(LogType type) {
    constexpr const char* labels[] = {"error", "assert", "warning", "log", "exception"};
    // Indexed by the enumerator's value, so the labels must keep the order of `LogType`.
    return labels[static_cast<int>(type)];
}

}  // namespace

void LogSink::Write(LogType type, const std::string& text, const std::string& stack) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.echo)
        std::fprintf(stderr, "%s: %s%s%s\n", Label(type), text.c_str(), stack.empty() ? "" : " at ", stack.c_str());
    sink.listeners(text, stack, type);
}

void LogSink::AddListener(Listener listener) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().listeners.Add(std::move(listener));
}

void LogSink::RemoveListener(const Listener& listener) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().listeners.Remove(listener);
}

void LogSink::SetEcho(bool echo) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().echo = echo;
}

}  // namespace velmor
