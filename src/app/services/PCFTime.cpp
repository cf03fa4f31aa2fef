/*
 * Turns durations into text and back, and measures the time since the build. GetSusPlusTime walks
 * its format run by run and leaves each to FormatRun, while StringToTimeSpan matches the whole
 * text against one pattern and adds up the parts.
 */
#include <regex>

#include "app/services/PCF.h"
#include "framework/AppConst.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr std::size_t FractionDigits = 7;

/// What a run of one character stands for in a duration's format.
std::string FormatRun(TimeSpan span, char letter, std::size_t length) {
    switch (letter) {
        case 'd': return fmt::format("{:0{}}", span.Days(), length);
        case 'h': return fmt::format("{:0{}}", span.Hours(), length);
        case 'm': return fmt::format("{:0{}}", span.Minutes(), length);
        case 's': return fmt::format("{:0{}}", span.Seconds(), length);
        case 'f':
            // Padding must come before cutting: 50 milliseconds are 500000 ticks, padded to
            // "0500000", so "ff" shows "05" and not "50".
            return fmt::format("{:0{}}", span.Ticks() % TimeSpan::TicksPerSecond, FractionDigits).substr(0, length);
        default: return std::string(length, letter);
    }
}

}  // namespace

bool PCF::IsLaterBuildTime(int day) {
    return (DateTime::Now() - AppConst::BuildTime).TotalDays() > day;
}

std::string PCF::GetSusPlusTime(TimeSpan total, DateTime start, DateTime now, std::string_view format) {
    // Once the time has run out this is the overrun: a total of 60 seconds started 90 seconds ago
    // shows 30.
    const TimeSpan left(std::abs((total - (now - start)).Ticks()));
    std::string text;
    while (!format.empty()) {
        const bool isQuoted = format.size() > 1 && format[0] == '\\';
        // A run that reaches the end of the format finds no other character, so its length is
        // capped at what is left.
        const std::size_t length = isQuoted ? 2 : std::min(format.find_first_not_of(format[0]), format.size());
        text += isQuoted ? std::string(1, format[1]) : FormatRun(left, format[0], length);
        format.remove_prefix(length);
    }
    return text;
}

TimeSpan PCF::StringToTimeSpan(std::string_view text) {
    // The digit limits keep every part within an int.
    static const std::regex form(R"((-?)(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?)");
    const std::string trimmed(StringHelper::Trim(text));
    std::smatch parts;
    if (!std::regex_match(trimmed, parts, form)) return {};

    const auto number = [&](int part) { return StringHelper::ToInt(parts.str(part), 0); };
    std::string fraction = parts.str(6);
    // Zeros are added on the right, so ".5" becomes 5000000 ticks, half a second.
    fraction.resize(FractionDigits, '0');
    const TimeSpan span =
        TimeSpan(number(2), number(3), number(4), number(5)) + TimeSpan(StringHelper::ToInt(fraction));
    // The sign covers the whole: "-1.02:30" is minus one day, two hours and thirty minutes.
    return parts.str(1).empty() ? span : -span;
}

}  // namespace velmor
