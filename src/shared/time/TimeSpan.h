/*
 * Holds a duration as one signed 64-bit count of ticks, from which the other views are computed.
 * Constructors and factories scale their input up to ticks, the accessors for parts and totals
 * divide it down again, and arithmetic yields new spans.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace velmor {

/// A duration in ticks of 100 ns. It may be negative.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare number is not silently taken for a duration.
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // The tick constants are 64-bit, so each product is too; a single day in ticks would already
    // overflow a 32-bit int. Parts need not stay within clock ranges: 90 minutes equal 1 hour and
    // 30 minutes.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    /// These round to whole milliseconds, and throw for what no span can hold.
    static TimeSpan FromMilliseconds(double milliseconds);
    // Each factory scales to the next smaller unit until `FromMilliseconds` rounds and checks: 1.5
    // minutes become 90 seconds, then 90000 milliseconds.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    /// The parts as a clock shows them; each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder truncate toward zero, so a span of minus 90 minutes gives -1 hour and
    // -30 minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit, with its fraction: 90 minutes are 1.5 total
    // hours, whereas `Hours` gives 1.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace velmor
