#pragma once

#include <string>

#include <unicode/locid.h>

#include "Support/Date.h"
#include "Support/TimeZone.h"

namespace kestrivalon {

// A prayer time as the locale's short time of day ("5:12 AM", "05:12").
class PrayerTimeFormatter {
public:
    PrayerTimeFormatter() = delete;

    // The wall-clock time comes from the zone passed in (the tz database), never from ICU's
    // zone data or the system's own zone; ICU only writes it in the locale's form.
    static std::string string(Date from, const TimeZone& timeZone, const icu::Locale& locale);
};

} // namespace kestrivalon
