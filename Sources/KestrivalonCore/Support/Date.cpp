#include "Support/Date.h"

#include <cmath>

#include "Support/Json.h"

namespace kestrivalon {

std::chrono::sys_seconds Date::flooredSysSeconds() const
{
    return std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(std::floor(unixSeconds()))));
}

bool Date::isFinite() const
{
    return std::isfinite(m_seconds);
}

Json Date::toJson() const
{
    return m_seconds;
}

} // namespace kestrivalon
