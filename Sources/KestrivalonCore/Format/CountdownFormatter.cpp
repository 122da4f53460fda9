#include "Format/CountdownFormatter.h"
#include "Support/DecimalText.h"

#include <algorithm>
#include <cmath>

namespace kestrivalon {

namespace {

std::string counted(long long value, const char* singular, const char* plural)
{
    return value == 1 ? std::string("1 ") + singular : decimalText(value) + ' ' + plural;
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
    const long long totalMinutes = wholeMinutes(interval);
    const long long hours = totalMinutes / 60;
    const long long minutes = totalMinutes % 60;

    if (style == CountdownStyle::compact) {
        if (totalMinutes < 60) {
            return decimalText(minutes) + 'm';
        }
        if (minutes == 0) {
            return decimalText(hours) + 'h';
        }
        return decimalText(hours) + "h " + decimalText(minutes) + 'm';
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

long long CountdownFormatter::wholeMinutes(double interval)
{
    return static_cast<long long>(std::ceil(std::min(interval, longestInterval) / 60));
}

} // namespace kestrivalon
