#pragma once

#include <exception>
#include <string>
#include <vector>

#include "shared/core/SourcePlace.h"

namespace velmor {

/// Remembers the mistakes that the game survives, so that tests and the driver can fail on them.
/// Every guard reports here, also those that drop their exception without a log line. Callable from any thread.
class Faults {
public:
    static void Record(const std::exception& error);
    static void Record(std::string description);

    /// Records the exception and writes it to the log, with the place that threw it when it carries one and the
    /// guard's otherwise. One that comes again with the same description is recorded but only counted for the log.
    static void Report(const std::exception& error, SourcePlace where = SourcePlace::current());
    /// Writes a fault that was recorded elsewhere to the log, at `place`, the first time it comes; a repeat is counted.
    static void LogOnce(std::string description, std::string place);
    /// Writes one line for each fault that came again since the last call, with how often.
    static void LogRepeats();

    /// The faults since the last call, oldest first. Only the first hundred are kept.
    static std::vector<std::string> Take();
};

/// The exception's type and message.
std::string DescribeException(const std::exception& error);

/// Runs `call`; an exception costs a log line and never reaches the caller. Gives whether the call ran through.
template <class F>
bool Guarded(F&& call, SourcePlace where = SourcePlace::current()) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Faults::Report(error, where);
        return false;
    }
}

}  // namespace velmor
