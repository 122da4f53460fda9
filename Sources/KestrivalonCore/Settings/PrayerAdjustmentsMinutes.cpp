/*
 * Lets the six minute fields be reached by prayer name, so that the zero test and the JSON reading
 * and writing are loops over the same list of names.
 */
#include "Settings/PrayerAdjustmentsMinutes.h"

#include <algorithm>
#include <string>

namespace kestrivalon {

namespace {

// The field of a time, for the const and the mutable subscript alike.
template <class Minutes>
auto& field(Minutes& minutes, PrayerName name)
{
    switch (name) {
    case PrayerName::fajr: return minutes.fajr;
    case PrayerName::sunrise: return minutes.sunrise;
    case PrayerName::dhuhr: return minutes.dhuhr;
    case PrayerName::asr: return minutes.asr;
    case PrayerName::maghrib: return minutes.maghrib;
    case PrayerName::isha: return minutes.isha;
    }
    // Reached only by a value outside the enum; a reference has to refer to something, so it falls
    // to Fajr.
    return minutes.fajr;
}

} // namespace

std::int64_t& PrayerAdjustmentsMinutes::operator[](PrayerName name)
{
    return field(*this, name);
}

std::int64_t PrayerAdjustmentsMinutes::operator[](PrayerName name) const
{
    // The object is const here, so field yields a const reference, whose value is copied out.
    return field(*this, name);
}

bool PrayerAdjustmentsMinutes::isZero() const
{
    return std::ranges::all_of(allCases<PrayerName>(), [this](PrayerName name) { return (*this)[name] == 0; });
}

Json PrayerAdjustmentsMinutes::toJson() const
{
    Json object = Json::object();
    for (PrayerName name : allCases<PrayerName>()) {
        object[std::string(rawValue(name))] = (*this)[name];
    }
    return object;
}

PrayerAdjustmentsMinutes PrayerAdjustmentsMinutes::fromJson(const Json& value, const CodingPath& path)
{
    PrayerAdjustmentsMinutes minutes;
    for (PrayerName name : allCases<PrayerName>()) {
        // The first unreadable member throws out of the loop, so no half-filled result is
        // returned.
        minutes[name] = json::readOptionalMember(value, rawValue(name), path, json::integer<std::int64_t>).value_or(0);
    }
    return minutes;
}

} // namespace kestrivalon
