#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/time/TimeSpan.h"

namespace velmor {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time: ticks of 100 ns since 0001-01-01, and the kind of clock they were read from.
/// Comparing and subtracting ignore the kind. Leaving the years 1 to 9999 throws `std::out_of_range`.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The smallest date, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    /// Reads "2024-02-01", "2024/2/1" or "2/1/2024", then an optional time with fraction, AM or PM and zone.
    /// "Z" gives a UTC time, an offset the same moment in local time, no zone an unspecified time.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const { return (TimeSpan(_ticks).Days() + 1) % 7; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// Midnight of the same day, of the same kind.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// An unspecified time is taken as UTC. The result is clamped to the range of dates.
    DateTime ToLocalTime() const;
    /// An unspecified time is taken as local. The result is clamped to the range of dates.
    DateTime ToUniversalTime() const;
    /// How far a local time's zone is ahead of UTC at that moment, even where that moment in UTC lies before the
    /// first date; zero for the other kinds.
    TimeSpan UtcOffset() const;

    /// Replaces yyyy yy MM M dd d HH H hh h mm m ss s, runs of f, and tt; other characters stay.
    std::string ToString(std::string_view format = "MM/dd/yyyy HH:mm:ss") const;
    /// ISO 8601 with the fraction's trailing zeros dropped, and "Z", the local offset or nothing for the kind.
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace velmor
