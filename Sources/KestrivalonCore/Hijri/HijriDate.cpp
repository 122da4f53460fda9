#include "Hijri/HijriDate.h"

#include "Support/DecimalText.h"

namespace kestrivalon {

std::string HijriDate::monthName() const
{
    if (month >= 1 && month <= 12) {
        return std::string(monthNames[static_cast<std::size_t>(month - 1)]);
    }
    return "Month " + decimalText(month);
}

std::string HijriDate::description() const
{
    return decimalText(day) + ' ' + monthName() + ' ' + decimalText(year) + " AH";
}

Json HijriDate::toJson() const
{
    return Json{{"year", year}, {"month", month}, {"day", day}};
}

HijriDate HijriDate::fromJson(const Json& value, const CodingPath& path)
{
    return HijriDate(json::readMember(value, "year", path, json::integer<std::int64_t>),
        json::readMember(value, "month", path, json::integer<std::int64_t>),
        json::readMember(value, "day", path, json::integer<std::int64_t>));
}

} // namespace kestrivalon
