/*
 * Turns texts into dates and dates into texts. Parsing walks a single view from left to right, and
 * each reading step removes what it consumed, so date, time and zone must be read in that order
 * and anything left over makes the text invalid. Failures travel as `std::out_of_range` to
 * `TryParse`, which returns an empty optional instead. Formatting splits a pattern into runs of
 * one repeated character and renders each run on its own.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"
#include "shared/time/DateTime.h"

namespace velmor {
namespace {

constexpr std::size_t FractionDigits = 7;

/// Throws `std::out_of_range` for a text that spells no date, as `DateTime` does for an impossible one.
class DateParser {
public:
    explicit DateParser(std::string_view text) : _rest(StringHelper::Trim(text)) {}

    DateTime Parse() {
        DateTime time = ReadDate();
        if (Take("T") || Take(" ")) time = InZone(time + ReadTime());
        Expect(_rest.empty());
        return time;
    }

private:
    DateTime ReadDate() {
        // More than two leading digits mean that the year comes first. Otherwise the order is
        // month, day, year, so "03/05/2024" is 5 March.
        const bool yearFirst = CountDigits() > 2;
        const int first = ReadNumber();
        Expect(Take("-") || Take("/") || Take("."));
        const int second = ReadNumber();
        Expect(Take("-") || Take("/") || Take("."));
        const int third = ReadNumber();
        return yearFirst ? DateTime(first, second, third) : DateTime(third, first, second);
    }

    TimeSpan ReadTime() {
        int hour = ReadNumber();
        Expect(Take(":"));
        const int minute = ReadNumber();
        const int second = Take(":") ? ReadNumber() : 0;
        const TimeSpan fraction = Take(".") ? ReadFraction() : TimeSpan();
        Take(" ");
        if (const bool afternoon = Take("PM"); afternoon || Take("AM")) {
            Expect(hour <= 12);
            // 12 wraps to 0 before the half day is added: 12 AM becomes 0, 12 PM becomes 12 and 3
            // PM becomes 15.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + fraction;
    }

    TimeSpan ReadFraction() {
        std::string digits(_rest.substr(0, CountDigits()));
        Expect(!digits.empty());
        _rest.remove_prefix(digits.size());
        // Padding or cutting to seven digits makes the number a count of ticks: "25" becomes
        // 2500000, a quarter of a second, and an eighth digit is dropped.
        digits.resize(FractionDigits, '0');
        return TimeSpan(StringHelper::ToInt(digits));
    }

    // The offset is subtracted to reach UTC: "10:00+0200" splits into 2 hours and 0 minutes, gives
    // 08:00 UTC and is then converted to local time. Without a zone the time is returned
    // unchanged.
    DateTime InZone(DateTime time) {
        if (Take("Z")) return DateTime(time.Ticks(), DateTimeKind::Utc);
        const bool west = Take("-");
        if (!west && !Take("+")) return time;
        const bool packed = CountDigits() == 4;
        const int number = ReadNumber();
        const int hours = packed ? number / 100 : number;
        const int minutes = packed ? number % 100 : Take(":") ? ReadNumber() : 0;
        Expect(hours < 24 && minutes < 60);
        const std::int64_t offset = (west ? -1 : 1) * TimeSpan(hours, minutes, 0).Ticks();
        const std::int64_t utc = time.Ticks() - offset;
        // A local time near either end of the dates, written here, comes back as it was, although its moment in UTC
        // lies outside them.
        const DateTime local(time.Ticks(), DateTimeKind::Local);
        if ((utc < 0 || utc > DateTime::MaxTicks) && local.UtcOffset().Ticks() == offset) return local;
        return DateTime(std::clamp<std::int64_t>(utc, 0, DateTime::MaxTicks), DateTimeKind::Utc).ToLocalTime();
    }

    int ReadNumber() {
        const std::size_t length = CountDigits();
        Expect(length >= 1 && length <= 4);
        const int number = StringHelper::ToInt(_rest.substr(0, length));
        _rest.remove_prefix(length);
        return number;
    }

    std::size_t CountDigits() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

    // Consumes the word only on a match, so callers can try alternatives in turn. A rest shorter
    // than the word does not match.
    bool Take(std::string_view word) {
        if (!StringHelper::EqualsIgnoreCase(_rest.substr(0, word.size()), word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    static void Expect(bool condition) {
        if (!condition) Throw<std::out_of_range>("the text spells no date");
    }

    // Views the caller's text without owning it, so a parser must not outlive that text.
    std::string_view _rest;
};

std::string Fraction(const DateTime& time) {
    return fmt::format("{:0{}}", time.Ticks() % TimeSpan::TicksPerSecond, FractionDigits);
}

std::string FormatRun(const DateTime& time, char letter, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y': return padded(width > 2 ? time.Year() : time.Year() % 100);
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Midnight and noon both show 12: hour 0 gives 11 % 12 + 1, while hour 13 gives 24 % 12 +
        // 1, which is 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return Fraction(time).substr(0, width);
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        default: return std::string(width, letter);
    }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    try {
        return DateParser(text).Parse();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        const std::size_t width = std::min(format.find_first_not_of(format[0]), format.size());
        text += FormatRun(*this, format[0], width);
        format.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // The point stops the erasing, so zeros of the seconds survive: "10:00:00.5000000" ends as
    // "10:00:00.5". A zero fraction leaves a bare point, which goes next.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();

    if (_kind == DateTimeKind::Unspecified) return text;
    if (_kind == DateTimeKind::Utc) return text + 'Z';
    const TimeSpan offset = UtcOffset();
    // Hours and minutes both carry the sign of the offset, so the sign is written once and
    // absolute values follow: minus three and a half hours gives "-03:30".
    return fmt::format("{}{}{:02}:{:02}", text, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

}  // namespace velmor
