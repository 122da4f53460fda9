#include "Format/CountdownFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kestrivalon {

namespace {

constexpr double longestInterval = 600'000'000.0;

std::string number(long long value)
{
    // Plain digits, never grouped and never through the C library's locale.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

std::string counted(long long value, const char* singular, const char* plural)
{
    return value == 1 ? std::string("1 ") + singular : number(value) + ' ' + plural;
}

} // namespace

std::string CountdownFormatter::string(double interval, CountdownStyle style)
{
    if (std::isnan(interval) || interval <= 0) {
        return "now";
    }
    if (interval < 60) {
        return style == CountdownStyle::compact ? "<1m" : "less than a minute";
    }
    // A partial minute counts as a whole one: 61 s is 2 minutes left.
    const auto totalMinutes = static_cast<long long>(std::ceil(std::min(interval, longestInterval) / 60));
    const long long hours = totalMinutes / 60;
    const long long minutes = totalMinutes % 60;

    if (style == CountdownStyle::compact) {
        if (totalMinutes < 60) {
            return number(minutes) + 'm';
        }
        if (minutes == 0) {
            return number(hours) + 'h';
        }
        return number(hours) + "h " + number(minutes) + 'm';
    }
    std::string text;
    if (totalMinutes >= 60) {
        text = counted(hours, "hour", "hours");
    }
    if (minutes > 0) {
        text += (text.empty() ? "" : " ") + counted(minutes, "minute", "minutes");
    }
    return text;
}

} // namespace kestrivalon
