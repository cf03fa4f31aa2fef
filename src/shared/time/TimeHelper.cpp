/*
 * Counts time from the Unix epoch and finds the bounds of days, weeks and months by date
 * arithmetic. The end of a day or month is the first moment of the next one, so a time within the
 * period lies before its end.
 */
#include "shared/time/TimeHelper.h"

#include "shared/core/WallClock.h"

namespace velmor {
namespace {

constexpr std::int64_t Epoch = WallClock::UnixEpochTicks;

// Wednesday 10:00 is 3 days and 10 hours into the week, so the week began that long ago and ends 3
// days and 14 hours ahead.
TimeSpan TimeIntoWeek(DateTime now) {
    return {now.DayOfWeek(), now.Hour(), now.Minute(), now.Second()};
}

}  // namespace

std::int64_t TimeHelper::NowMillisecond() {
    return (WallClock::UtcTicks() - Epoch) / TimeSpan::TicksPerMillisecond;
}

std::int64_t TimeHelper::NowSeconds() {
    return (WallClock::UtcTicks() - Epoch) / TimeSpan::TicksPerSecond;
}

DateTime TimeHelper::MSToDateTime(std::int64_t ms) {
    return DateTime(Epoch, DateTimeKind::Utc).AddMilliseconds(static_cast<double>(ms));
}

DateTime TimeHelper::ParseDateTime(std::string_view timeFormat) {
    const DateTime time = DateTime::TryParse(timeFormat).value_or(DateTime::MinValue());
    // A text ending in Z is parsed as UTC and converted here. One with an offset is already local,
    // and one without a zone keeps its time.
    return time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time;
}

bool TimeHelper::IsSameDay(DateTime time1, DateTime time2) {
    return time1.ToLocalTime().Date() == time2.ToLocalTime().Date();
}

int TimeHelper::GetIntervalDay(DateTime time1, DateTime time2) {
    return (time2.Date() - time1.Date()).Days();
}

DateTime TimeHelper::GetDayStartTime(DateTime now) {
    return DateTime(now.Date().Ticks());
}

DateTime TimeHelper::GetDayEndTime(DateTime now) {
    return GetDayStartTime(now).AddDays(1);
}

DateTime TimeHelper::GetWeekStartTime(DateTime now) {
    return now - TimeIntoWeek(now);
}

DateTime TimeHelper::GetWeekEndTime(DateTime now) {
    return now + (TimeSpan::FromDays(7) - TimeIntoWeek(now));
}

DateTime TimeHelper::GetMonthEndTime(DateTime now) {
    return now.Month() == 12 ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
}

}  // namespace velmor
