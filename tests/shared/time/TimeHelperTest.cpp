/*
 * Checks parsing, printing and converting dates, and the helpers for stamps and day, week and
 * month bounds. Tests that depend on local time set a time zone first, and the stamp test sets the
 * wall clock, so results do not depend on the machine. Many cases sit at an edge: clock changes,
 * the ends of the date range, midnight and the turn of the year.
 */
#include "shared/time/TimeHelper.h"

#include <gtest/gtest.h>

#include "shared/core/WallClock.h"
#include "support/TimeZone.h"

namespace velmor {
namespace {

DateTime Parsed(std::string_view text) {
    return DateTime::TryParse(text).value();
}

TEST(DateTime, ParsesTheUsualSpellingsAndNothingElse) {
    const TimeZone zone(TimeZone::NewYork);
    // Text without an offset prints without one and Z stays UTC, but a numeric offset is converted
    // to local time. So 02:00+02:00 is midnight UTC and 20:00 the day before in New York. The last
    // two inputs are one minute apart across the spring change, from 01:59 to 03:00. Fractions are
    // cut to seven digits.
    const std::pair<const char*, const char*> dates[] = {
        {" 2024-02-29 ", "2024-02-29T00:00:00"},
        {"2/1/2024 12:05 am", "2024-02-01T00:05:00"},
        {"2024/2/1 3:04:05 PM", "2024-02-01T15:04:05"},
        {"9999-12-31T23:59:59.999999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-07-01T02:00:00+02:00", "2024-06-30T20:00:00-04:00"},
        {"2024-03-10T06:59:00+0000", "2024-03-10T01:59:00-05:00"},
        {"2024-03-10T07:00:00+00", "2024-03-10T03:00:00-04:00"},
    };
    for (const auto& [text, iso] : dates) EXPECT_EQ(Parsed(text).ToIsoString(), iso);
    for (const char* text : {"", "soon", "2023-02-29", "2024-01-01T24:00", "2024-01-01T10:00x", "2024-1-99999999999"}) {
        EXPECT_EQ(TimeHelper::ParseDateTime(text), DateTime::MinValue()) << text;
    }
    EXPECT_EQ(Parsed("2024-02-01 15:04:05").ToString("yy-MM-dd h:mm tt"), "24-02-01 3:04 PM");
}

TEST(DateTime, ConversionClampsAtTheEndsWhereArithmeticThrows) {
    const TimeZone zone(TimeZone::NewYork);
    // New York is behind UTC, so the earliest time has no earlier local form and the latest no
    // later UTC form; both stay at the end.
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToUniversalTime(), DateTime::MaxValue());
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(TimeHelper::MSToDateTime(INT64_MAX), std::overflow_error);
}

TEST(DateTime, ALocalTimeAtEitherEndReadsBackAsWritten) {
    for (const char* rule : {TimeZone::India, TimeZone::NewYork}) {
        const TimeZone zone(rule);
        for (const DateTime& end : {DateTime::MinValue(), DateTime::MaxValue()}) {
            // In India the earliest local time is a UTC moment before the range begins, and in New
            // York the latest one is past its end. A clamp on the way through UTC would change the
            // reading.
            const DateTime local(end.Ticks(), DateTimeKind::Local);
            const DateTime read = Parsed(local.ToIsoString());
            EXPECT_EQ(read.Ticks(), local.Ticks()) << rule << " " << local.ToIsoString();
            EXPECT_EQ(read.Kind(), DateTimeKind::Local);
        }
    }
    const TimeZone zone(TimeZone::India);
    EXPECT_EQ(DateTime(DateTime::MinValue().Ticks(), DateTimeKind::Local).ToIsoString(), "0001-01-01T00:00:00+05:30");
}

TEST(DateTime, TheRepeatedHourOfAClockChangeKeepsItsReading) {
    const TimeZone zone(TimeZone::NewYork);
    // Both moments read 01:30 in New York, first in summer time and an hour later in standard
    // time, and each must come back as 01:30.
    for (const char* utc : {"2024-11-03T05:30:00Z", "2024-11-03T06:30:00Z"}) {
        EXPECT_EQ(Parsed(Parsed(utc).ToLocalTime().ToIsoString()), DateTime(2024, 11, 3, 1, 30)) << utc;
    }
}

TEST(TimeHelper, StampsFollowTheWallClock) {
    // The extra 0.9 milliseconds are cut and not rounded, so the stamp ends in .123.
    WallClock::Set(Parsed("2001-09-09T01:46:40.1239Z").Ticks());
    EXPECT_EQ(TimeHelper::NowSeconds(), 1'000'000'000);
    EXPECT_EQ(TimeHelper::MSToDateTime(TimeHelper::NowMillisecond()).ToIsoString(), "2001-09-09T01:46:40.123Z");
}

TEST(TimeHelper, OnlyTheSameDayTestConvertsToLocalTime) {
    const TimeZone zone(TimeZone::NewYork);
    // Two minutes apart across midnight. With no kind given they are taken as UTC, which is 18:59
    // and 19:01 on the same New York day; marked as local they stay on two days.
    const DateTime late(2024, 1, 31, 23, 59), early(2024, 2, 1, 0, 1);
    EXPECT_TRUE(TimeHelper::IsSameDay(late, early));
    EXPECT_FALSE(TimeHelper::IsSameDay(DateTime(late.Ticks(), DateTimeKind::Local),
                                       DateTime(early.Ticks(), DateTimeKind::Local)));
    // Counts calendar dates crossed, with a sign, and not full 24-hour spans: two minutes give 1
    // here.
    EXPECT_EQ(TimeHelper::GetIntervalDay(late, early), 1);
    EXPECT_EQ(TimeHelper::GetIntervalDay(early, late), -1);
}

TEST(TimeHelper, BoundsOfDaysWeeksAndMonths) {
    const DateTime saturday = Parsed("2022-12-31T10:30:15.25Z");
    // Day and month bounds drop the fraction and the UTC mark, while the week start keeps both.
    // Weeks begin on Sunday, and each end is the first moment of the next span, so December ends
    // on January 1.
    EXPECT_EQ(TimeHelper::GetDayStartTime(saturday).ToIsoString(), "2022-12-31T00:00:00");
    EXPECT_EQ(TimeHelper::GetDayEndTime(saturday).ToIsoString(), "2023-01-01T00:00:00");
    EXPECT_EQ(TimeHelper::GetMonthEndTime(saturday).ToIsoString(), "2023-01-01T00:00:00");
    EXPECT_EQ(TimeHelper::GetWeekStartTime(saturday).ToIsoString(), "2022-12-25T00:00:00.25Z");
    EXPECT_EQ(TimeHelper::GetWeekEndTime(saturday), TimeHelper::GetWeekStartTime(saturday.AddDays(1)));
}

}  // namespace
}  // namespace velmor
