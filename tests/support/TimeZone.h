#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace velmor {

/// Puts the process into another time zone for a scope. POSIX rules need no zone files, and count westwards.
class TimeZone {
public:
    static constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
    static constexpr const char* India = "IST-5:30";

    explicit TimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", rule, 1);
    }
    TimeZone(const TimeZone&) = delete;
    ~TimeZone() { _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> _previous;
};

}  // namespace velmor
