/*
 * Converts between ticks and calendar fields, and between UTC and local time. Ticks stay from 0 to
 * MaxTicks: the constructors throw outside that range, while the two zone conversions clamp to it.
 * The calendar comes from std::chrono and the zone offsets from localtime_r.
 */
#include "shared/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "shared/core/Errors.h"
#include "shared/core/WallClock.h"

namespace velmor {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

[[noreturn]] void ThrowNoSuchDate() {
    Throw<std::out_of_range>("there is no such date or time");
}

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

/// In whole minutes, which is all that the stored form of a local time can say.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds =
        utcTicks / TimeSpan::TicksPerSecond - WallClock::UnixEpochTicks / TimeSpan::TicksPerSecond;
    std::tm local{};
    // localtime_r need not read the zone settings itself, so they are loaded first.
    tzset();
    return localtime_r(&seconds, &local) ? local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute : 0;
}

/// Of a local time: the offset depends on the very moment we are looking for, so a first guess picks the side of a
/// clock change.
std::int64_t OffsetOfLocal(std::int64_t localTicks) {
    // Say clocks go from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC gives +2, hence 23:30 UTC
    // the day before, where the second lookup finds the right +1.
    return LocalOffsetAt(localTicks - LocalOffsetAt(localTicks));
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowNoSuchDate();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Checked before the chrono types are built, since those hold month and day in small integers
    // that a large value might not survive. Dates such as 30 February are left to ok().
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) ThrowNoSuchDate();
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) ThrowNoSuchDate();
    _ticks = TimeSpan(static_cast<int>((chrono::sys_days(date) - FirstDay).count()), hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    return DateTime(WallClock::UtcTicks(), DateTimeKind::Utc);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

int DateTime::DayOfYear() const {
    // 1 February is 31 days after 1 January, so it gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : Clamped(_ticks + LocalOffsetAt(_ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : Clamped(_ticks - OffsetOfLocal(_ticks), DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
    return TimeSpan(_kind == DateTimeKind::Local ? OffsetOfLocal(_ticks) : 0);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Keeps the sum from overflowing 64 bits. A negative span cannot do that, as the ticks are not
    // below zero, and the constructor rejects a result out of range.
    if (span.Ticks() > MaxTicks) ThrowNoSuchDate();
    return DateTime(_ticks + span.Ticks(), _kind);
}

}  // namespace velmor
