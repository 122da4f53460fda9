#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "Hijri/HijriDate.h"
#include "Hijri/IslamicDay.h"
#include "Model/DisplayPreference.h"
#include "Prayer/PrayerName.h"
#include "Ramadan/RamadanSettings.h"
#include "Settings/AsrMethod.h"
#include "Settings/CalculationMethodOption.h"
#include "Settings/HighLatitudeOption.h"
#include "Tasbih/Dhikr.h"

// The texts users read for the core's values, in the application's language. Each is looked up
// through Qt's translations by its English text, with a note for translators; where a language
// has no translation the English text shows. Main thread.
namespace kestrivalon {

// "Fajr", "Sunrise", "Dhuhr", …
QString localizedName(PrayerName prayer);
// Shown instead of the name wherever the user has switched on discreet names: "Dawn", "Midday", …
QString discreetName(PrayerName prayer);
// The name a view shows: the discreet one while the setting is on.
inline QString displayName(PrayerName prayer, bool discreet)
{
    return discreet ? discreetName(prayer) : localizedName(prayer);
}

// The Umm al-Qura month names of the language the application runs in, taken once from ICU on
// first use (stand-alone forms, else the format forms, else none).
const QStringList& systemMonthNames();
// In English the core's month name; otherwise the name from `systemMonthNames()`, falling back
// to the core's name for a month outside 1...12 or a list too short to hold it.
QString localizedMonthName(const HijriDate& date);
// The same with a given list of month names in place of `systemMonthNames()`.
QString localizedMonthName(const HijriDate& date, const QStringList& monthNames);
// In English the core's description ("2 Jumada al-Ula 1448 AH"); otherwise the translation of
// "%1 %2 %3 AH" with the day, the localized month name and the year.
QString localizedDescription(const HijriDate& date);

// "Jumu'ah", "Ramadan 1448", "Eid al-Fitr", …
QString localizedTitle(const IslamicDay& day);

// "Muslim World League", "ISNA (North America)", …
QString localizedName(CalculationMethodOption method);
// The one sentence shown under the method: its angles and offsets.
QString localizedDescription(CalculationMethodOption method);
QString localizedName(AsrMethod method);
QString localizedName(HighLatitudeOption option);
QString localizedName(RamadanSettings::Mode mode);
QString localizedName(DisplayPreference preference);

// The translated meaning of a built-in phrase (recognised by its transliteration); any other
// phrase keeps its own meaning.
QString localizedMeaning(const Dhikr& dhikr);

// The comma between the items of a list: "a, b", or "a، b" in languages written in the Arabic
// script (Arabic, Persian, Urdu).
QString listSeparator(const QLocale& locale = QLocale());

} // namespace kestrivalon
