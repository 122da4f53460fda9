/*
 * Turns a chosen calculation method into what the program needs from it: two English texts, a
 * plain-number preset and the library's matching method. Each public function is a stateless
 * switch over the same enum, so a new method has to be added to all four as well as to the
 * header's raw values. The methods fall into two groups: twelve carry real figures here, while
 * eight get only a neutral starting point that an official rule must complete.
 */
#include "Settings/CalculationMethodOption.h"

namespace kestrivalon {

namespace {

// Takes the six offsets in the order of the day, which is also the field order of the struct. The
// arguments share one type, so swapping two of them still compiles and shifts the wrong prayer.
PrayerAdjustmentsMinutes minutes(std::int64_t fajr, std::int64_t sunrise, std::int64_t dhuhr, std::int64_t asr,
    std::int64_t maghrib, std::int64_t isha)
{
    return PrayerAdjustmentsMinutes{fajr, sunrise, dhuhr, asr, maghrib, isha};
}

// Builds a preset from its two twilight angles and leaves the other fields at their defaults:
// nearest-minute rounding, no Isha interval, Maghrib at sunset, no seasonal change. Callers that
// need one of those set it on the returned copy.
MethodPreset angles(double fajr, double isha, PrayerAdjustmentsMinutes adjustments = {})
{
    MethodPreset preset;
    preset.fajrAngle = fajr;
    preset.ishaAngle = isha;
    preset.adjustments = adjustments;
    return preset;
}

} // namespace

// The Uzbek method carries the name of the Uzbek religious board's site, muslim.uz.
std::string_view displayName(CalculationMethodOption method)
{
    using M = CalculationMethodOption;
    switch (method) {
    case M::muslimWorldLeague: return "Muslim World League";
    case M::moonsightingCommittee: return "Moonsighting Committee";
    case M::northAmerica: return "ISNA (North America)";
    case M::egyptian: return "Egyptian General Authority";
    case M::karachi: return "Karachi";
    case M::ummAlQura: return "Umm al-Qura (Makkah)";
    case M::dubai: return "Dubai";
    case M::kuwait: return "Kuwait";
    case M::qatar: return "Qatar";
    case M::singapore: return "Singapore / Malaysia / Indonesia";
    case M::tehran: return "Tehran";
    case M::turkey: return "Turkey (Diyanet)";
    case M::uzbekistan: return "Uzbekistan (muslim.uz)";
    case M::kazakhstan: return "Kazakhstan (Muftiyat)";
    case M::kyrgyzstan: return "Kyrgyzstan (Muftiyat)";
    case M::malaysia: return "Malaysia (JAKIM)";
    case M::jordan: return "Jordan (Awqaf)";
    case M::morocco: return "Morocco (Habous)";
    case M::tunisia: return "Tunisia (Religious Affairs)";
    case M::algeria: return "Algeria (Religious Affairs)";
    }
    // The switch has no default label, so a compiler can warn when an enumerator lacks a case;
    // this line serves only a value outside the enum, such as one made by a cast.
    return {};
}

std::string_view shortDescription(CalculationMethodOption method)
{
    using M = CalculationMethodOption;
    // The figures quoted in these texts repeat by hand those of methodPreset or of the official
    // rules, so a changed angle or offset needs its sentence changed too.
    switch (method) {
    case M::muslimWorldLeague: return "Standard Fajr angle of 18\u00B0 and an earlier Isha angle of 17\u00B0.";
    case M::moonsightingCommittee:
        return "18\u00B0 angles with seasonal adjustments; recommended for North America and the UK.";
    case M::northAmerica: return "ISNA method with 15\u00B0 angles: later Fajr and earlier Isha.";
    case M::egyptian: return "Early Fajr at 19.5\u00B0 and a slightly earlier Isha at 17.5\u00B0.";
    case M::karachi: return "A generally applicable method with 18\u00B0 angles for Fajr and Isha.";
    case M::ummAlQura: return "Fajr at 18.5\u00B0 and Isha a fixed 90 minutes after Maghrib.";
    case M::dubai: return "Used in the UAE: 18.2\u00B0 angles plus small offsets for some prayers.";
    case M::kuwait: return "Standard Fajr at 18\u00B0 and a slightly earlier Isha at 17.5\u00B0.";
    case M::qatar: return "Fajr at 18\u00B0 and Isha 90 minutes after Maghrib, like Umm al-Qura.";
    case M::singapore:
        return "Used in Singapore, Malaysia and Indonesia: early Fajr at 20\u00B0 and Isha at 18\u00B0.";
    case M::tehran:
        return "Fajr at 17.7\u00B0, Isha at 14\u00B0, and Maghrib when the sun is 4.5\u00B0 below the horizon.";
    case M::turkey: return "An approximation of the Diyanet method; less accurate outside Turkey.";
    case M::uzbekistan:
        return "Matches muslim.uz's timetable: Fajr and Isha at 15.5\u00B0, Maghrib 4 minutes after sunset.";
    case M::kazakhstan:
        return "Matches the Muftiyat's timetable: 15\u00B0 angles, and 3 minutes of caution (5 north of 48\u00B0).";
    case M::kyrgyzstan:
        return "Matches the Muftiyat's timetable: Fajr at 18\u00B0, Isha at 16\u00B0, Maghrib 6 minutes after sunset.";
    case M::malaysia:
        return "Matches JAKIM's e-Solat timetable: 18\u00B0 angles (since 2020) and 1\u20132 minutes of caution.";
    case M::jordan:
        return "Matches the Ministry of Awqaf's timetable: 18\u00B0 angles, sunrise 7 minutes earlier, Maghrib 7 "
               "minutes later.";
    case M::morocco:
        return "Matches the Ministry of Habous' timetable: Fajr at 19\u00B0, Isha at 17\u00B0, Dhuhr 5 and Maghrib 4 "
               "minutes later.";
    case M::tunisia:
        return "Matches the Ministry of Religious Affairs' timetable: 18\u00B0 angles, Dhuhr 7 and Maghrib 2 minutes "
               "later.";
    case M::algeria:
        return "Matches the Ministry of Religious Affairs' timetable: Fajr at 18\u00B0, Isha at 17\u00B0, Maghrib 3 "
               "minutes after sunset.";
    }
    return {};
}

MethodPreset methodPreset(CalculationMethodOption method)
{
    using M = CalculationMethodOption;
    switch (method) {
    case M::muslimWorldLeague: return angles(18, 17, minutes(0, 0, 1, 0, 0, 0));
    case M::moonsightingCommittee: {
        MethodPreset preset = angles(18, 18, minutes(0, 0, 5, 0, 3, 0));
        // The 18 degree angles are only part of this method; without the flag the preset would
        // describe plain angle-based times.
        preset.seasonalFajrAndIsha = true;
        return preset;
    }
    case M::northAmerica: return angles(15, 15, minutes(0, 0, 1, 0, 0, 0));
    case M::egyptian: return angles(19.5, 17.5, minutes(0, 0, 1, 0, 0, 0));
    case M::karachi: return angles(18, 18, minutes(0, 0, 1, 0, 0, 0));
    case M::ummAlQura:
    case M::qatar: {
        // The Isha angle stays 0 because a non-zero interval takes over: with Maghrib at 18:10,
        // Isha is 19:40. The two methods differ only in Fajr, 18.5 against 18 degrees.
        MethodPreset preset = angles(method == M::ummAlQura ? 18.5 : 18, 0);
        preset.ishaIntervalMinutes = 90;
        return preset;
    }
    // Sunrise moves 3 minutes earlier, while Dhuhr, Asr and Maghrib move 3 later; Fajr and Isha
    // keep their angle times.
    case M::dubai: return angles(18.2, 18.2, minutes(0, -3, 3, 3, 3, 0));
    case M::kuwait: return angles(18, 17.5);
    case M::singapore: {
        MethodPreset preset = angles(20, 18, minutes(0, 0, 1, 0, 0, 0));
        // The only preset here that leaves nearest-minute rounding: 12:03:10 becomes 12:04 instead
        // of 12:03.
        preset.rounding = TimeRounding::up;
        return preset;
    }
    case M::tehran: {
        MethodPreset preset = angles(17.7, 14);
        preset.maghribAngle = 4.5;
        return preset;
    }
    case M::turkey: return angles(18, 17, minutes(0, -7, 5, 4, 7, 0));
    case M::uzbekistan:
    case M::kazakhstan:
    case M::kyrgyzstan:
    case M::malaysia:
    case M::jordan:
    case M::morocco:
    case M::tunisia:
    // An angle of 0 means the horizon, not twilight, so this result does not give Fajr and Isha
    // until the official rule's angles replace it.
    case M::algeria: return MethodPreset{};
    }
    return MethodPreset{};
}

prayertimes::CalculationMethod adhanMethod(CalculationMethodOption method)
{
    using M = CalculationMethodOption;
    using A = prayertimes::CalculationMethod;
    switch (method) {
    case M::muslimWorldLeague: return A::muslimWorldLeague;
    case M::moonsightingCommittee: return A::moonsightingCommittee;
    case M::northAmerica: return A::northAmerica;
    case M::egyptian: return A::egyptian;
    case M::karachi: return A::karachi;
    case M::ummAlQura: return A::ummAlQura;
    case M::dubai: return A::dubai;
    case M::kuwait: return A::kuwait;
    case M::qatar: return A::qatar;
    case M::singapore: return A::singapore;
    case M::tehran: return A::tehran;
    case M::turkey: return A::turkey;
    // These share the library's generic method; PrayerSettings::adhanParameters then writes the
    // official angles, offsets and rounding over it.
    case M::uzbekistan:
    case M::kazakhstan:
    case M::kyrgyzstan:
    case M::malaysia:
    case M::jordan:
    case M::morocco:
    case M::tunisia:
    case M::algeria: return A::other;
    }
    return A::other;
}

} // namespace kestrivalon
