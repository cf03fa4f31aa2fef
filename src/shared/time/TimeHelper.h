#pragma once

#include "shared/time/DateTime.h"

namespace velmor {

/// Time stamps (milliseconds since 1970-01-01 UTC) and the bounds of days, weeks and months.
class TimeHelper {
public:
    static constexpr std::int64_t PerMillisecond = 1;
    static constexpr std::int64_t PerSecond = 1000;
    static constexpr std::int64_t PerMinute = 60 * PerSecond;
    static constexpr std::int64_t PerHour = 60 * PerMinute;
    static constexpr std::int64_t PerDay = 24 * PerHour;

    static std::int64_t NowMillisecond();
    static std::int64_t NowSeconds();
    static DateTime MSToDateTime(std::int64_t ms);
    /// The smallest date when the text spells none.
    static DateTime ParseDateTime(std::string_view timeFormat);

    /// Compares local dates, taking unspecified times as UTC.
    static bool IsSameDay(DateTime time1, DateTime time2);
    /// Calendar days from the first date to the second, without any conversion.
    static int GetIntervalDay(DateTime time1, DateTime time2);

    static DateTime GetDayStartTime(DateTime now);
    static DateTime GetDayEndTime(DateTime now);
    /// Weeks begin on Sunday. The kind and the fraction of a second of `now` stay in the result.
    static DateTime GetWeekStartTime(DateTime now);
    static DateTime GetWeekEndTime(DateTime now);
    static DateTime GetMonthEndTime(DateTime now);
};

}  // namespace velmor
