#pragma once

// Readable gtest output for the stored records: their JSON text.

#include <ostream>

#include "Model/AppSettings.h"
#include "Tasbih/TasbihSession.h"
#include "Tracker/PrayerLog.h"

namespace kestrivalon {

namespace testing_detail {

inline void printJson(const Json& value, std::ostream* out)
{
    *out << value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace testing_detail

inline void PrintTo(const AppSettings& settings, std::ostream* out)
{
    testing_detail::printJson(settings.toJson(), out);
}

inline void PrintTo(const PrayerLog& log, std::ostream* out)
{
    testing_detail::printJson(log.toJson(), out);
}

inline void PrintTo(const TasbihSession& session, std::ostream* out)
{
    testing_detail::printJson(session.toJson(), out);
}

} // namespace kestrivalon
