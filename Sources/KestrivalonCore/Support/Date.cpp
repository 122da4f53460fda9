#include "Support/Date.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace kestrivalon {

std::chrono::sys_seconds Date::flooredSysSeconds() const
{
    return std::chrono::sys_seconds(std::chrono::seconds(static_cast<long long>(std::floor(unixSeconds()))));
}

bool Date::isFinite() const
{
    return std::isfinite(m_seconds);
}

nlohmann::ordered_json Date::toJson() const
{
    return m_seconds;
}

} // namespace kestrivalon
