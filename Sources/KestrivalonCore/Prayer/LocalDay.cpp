#include "Prayer/LocalDay.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include "Support/Calendar.h"
#include "Support/DecimalText.h"

namespace kestrivalon {

namespace {

// The digits of a number zero-padded to a width that counts the sign, as printf's "%0Nd"
// would write them, without going through the C library's locale.
std::string zeroPadded(int value, int width)
{
    std::string text = decimalText(std::llabs(static_cast<long long>(value)));
    const int signWidth = value < 0 ? 1 : 0;
    if (static_cast<int>(text.size()) + signWidth < width) {
        text.insert(0, static_cast<std::size_t>(width - signWidth) - text.size(), '0');
    }
    return value < 0 ? "-" + text : text;
}

} // namespace

LocalDay LocalDay::containing(Date date, const TimeZone& timeZone)
{
    if (!date.isFinite()) {
        return LocalDay(1970, 1, 1);
    }
    const WallClockFields fields = timeZone.wallClockFields(date);
    return LocalDay(fields.year, fields.month, fields.day);
}

LocalDay LocalDay::adding(int days) const
{
    // Day numbers of the UTC calendar, so the arithmetic is the same as Calendar::gregorianUTC's.
    const long long target = civil::daysFromCivil(year, month, day) + days;
    const civil::YearMonthDay result = civil::civilFromDays(target);
    if (!std::in_range<int>(result.year)) {
        return *this;
    }
    return LocalDay(static_cast<int>(result.year), result.month, result.day);
}

int LocalDay::days(LocalDay until) const
{
    const long long difference = civil::daysFromCivil(until.year, until.month, until.day)
        - civil::daysFromCivil(year, month, day);
    return std::in_range<int>(difference) ? static_cast<int>(difference) : 0;
}

Date LocalDay::noon(const TimeZone& timeZone) const
{
    return timeZone.instantOf(year, month, day, 12);
}

Date LocalDay::startDate(const TimeZone& timeZone) const
{
    // Through noon, so a day whose midnight the zone skips still has a start.
    return timeZone.startOfDay(noon(timeZone));
}

std::string LocalDay::description() const
{
    return zeroPadded(year, 4) + '-' + zeroPadded(month, 2) + '-' + zeroPadded(day, 2);
}

Json LocalDay::toJson() const
{
    return Json{{"year", year}, {"month", month}, {"day", day}};
}

LocalDay LocalDay::fromJson(const Json& value, const CodingPath& path)
{
    return LocalDay(json::readMember(value, "year", path, json::integer<int>),
        json::readMember(value, "month", path, json::integer<int>),
        json::readMember(value, "day", path, json::integer<int>));
}

} // namespace kestrivalon
