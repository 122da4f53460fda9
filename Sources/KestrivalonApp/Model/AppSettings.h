#pragma once

#include <cstdint>
#include <optional>

#include "Hijri/HijriCalendar.h"
#include "Location/Location.h"
#include "Model/DisplayPreference.h"
#include "Model/EarStyle.h"
#include "Model/NotchAnimation.h"
#include "Ramadan/RamadanSettings.h"
#include "Reminders/ReminderSettings.h"
#include "Settings/PrayerSettings.h"
#include "Support/ClosedRange.h"
#include "Support/Json.h"
#include "System/TasbihShortcut.h"
#include "Timetable/MosqueTimetable.h"

namespace kestrivalon {

// Every user setting in one value. The model holds the current one; windows hand it a whole
// new value, and the settings store keeps its JSON form. A default-constructed value is a
// fresh installation's.
struct AppSettings {
    static constexpr ClosedRange<std::int64_t> hijriDayOffsetRange = HijriCalendar::offsetRange;
    static constexpr ClosedRange<std::int64_t> prayersToMakeUpRange{0, 100'000};

    // None until the user sets a place.
    std::optional<Location> location;
    PrayerSettings prayer;
    ReminderSettings reminders;
    // Whole days added to the computed Hijri date; a decoded value lies in hijriDayOffsetRange.
    std::int64_t hijriDayOffset = 0;
    bool hijriChangesAtMaghrib = true;
    // A collapsed notch opens while the pointer rests on it.
    bool openOnHover = true;
    // The notch tucks itself away over a full-screen application.
    bool hideInFullScreen = true;
    DisplayPreference preferredDisplay = DisplayPreference::builtIn;
    // Volume and brightness changes are shown in the notch.
    bool showLevelHUD = false;
    std::optional<MosqueTimetable> mosqueTimetable;
    // The timetable's times replace the calculated ones on the days it covers. A decoded value
    // is never true without a timetable.
    bool useMosqueTimetable = false;
    RamadanSettings ramadan;
    bool onboardingCompleted = false;
    // Only adhkar reminders and Friday notes are shown, and ended prayers are recorded as excused.
    bool excusedDays = false;
    // The notch and the pause screen stay out of screenshots and screen sharing.
    bool hideFromScreenCapture = true;
    // Neutral names in place of the prayers' names wherever others may look.
    bool discreetNames = false;
    // Every screen is covered at a prayer's time.
    bool pauseScreen = true;
    bool pauseScreenAlwaysDark = false;
    TasbihShortcut tasbihShortcut = TasbihShortcut::controlOptionT;
    // Warn when a busy calendar event overlaps a prayer, and whether the warning names it.
    bool calendarWarnings = false;
    bool calendarShowsTitles = false;
    EarStyle earStyle = EarStyle::standard;
    NotchAnimation notchAnimation = NotchAnimation::calm;
    // Missed prayers still to make up; a decoded value lies in prayersToMakeUpRange.
    std::int64_t prayersToMakeUp = 0;

    // One key per field, named after it; "location" and "mosqueTimetable" only when present.
    // "prayersToMakeUp" follows "excusedDays", as records have always been written.
    Json toJson() const;
    // Field by field: a key that is missing, null or unreadable keeps its default (a nested
    // record is taken whole or not at all), so an older or damaged record still loads. The
    // Hijri offset and the prayers to make up are clamped; the timetable switch is read only
    // when a timetable was; a record without "onboardingCompleted" counts as onboarded when it
    // has a location. Fails only when the value is not an object.
    static AppSettings fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const AppSettings&, const AppSettings&) = default;
};

} // namespace kestrivalon
