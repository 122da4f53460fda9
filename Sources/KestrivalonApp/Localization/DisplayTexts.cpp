/*
 * Turns the core's enum values, Hijri dates, Islamic days and dhikr phrases into text in the
 * application's language. Enum values take one shared path: a constant table holds the English
 * text and translator's note of each case, and a single template picks the row by the enum's
 * numeric value and hands it to Qt's translations. Dates also draw on month names that are read
 * from ICU once and kept for the life of the process. Where no translation or month name is found,
 * the English text or the core's own text is the result, so callers need no error handling.
 */
#include "Localization/DisplayTexts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <QCoreApplication>
#include <QLocale>

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "Localization/Localization.h"

namespace kestrivalon {

namespace {

// An English text and its note for translators. The note is the lookup's disambiguation, so one
// English word with two meanings ("Automatic") is translated twice.
struct Text {
    // Both pointers refer to string literals, which live as long as the program, so nothing here
    // is owned or freed. The order of the two fields matters: QT_TRANSLATE_NOOP3 expands to the
    // text and the note in braces, which fills them by position.
    const char* source;
    const char* comment;
};

// The tables below hold one text per case, in the enum's declaration order. The translation
// context of each table is the name of the type it describes.
template <class Enum, std::size_t count>
QString lookUp(const char* context, const std::array<Text, count>& table, Enum value)
{
    // A case added to the enum without a row here stops the build. The check counts rows only: two
    // swapped rows still compile and show each other's text. Indexing by the cast value also
    // relies on the enumerators running from 0 without gaps.
    static_assert(count == allCases<Enum>().size(), "one text per case");
    const Text& text = table[static_cast<std::size_t>(value)];
    // Context, text and note together form the key, so rewording either string in a table cuts
    // that row off from its existing translations until the translation files are updated. With no
    // match, translate() returns the English source.
    return QCoreApplication::translate(context, text.source, text.comment);
}

// The context written in each row is only read by lupdate; the macro drops it when compiled. It
// must therefore equal the context that the calling function passes to lookUp, or the translation
// is stored under one name and sought under another.
constexpr std::array<Text, 6> prayerNames{{
    QT_TRANSLATE_NOOP3("PrayerName", "Fajr", "Prayer name: the dawn prayer"),
    QT_TRANSLATE_NOOP3("PrayerName", "Sunrise", "Time of sunrise (ends Fajr; not a prayer)"),
    QT_TRANSLATE_NOOP3("PrayerName", "Dhuhr", "Prayer name: the midday prayer"),
    QT_TRANSLATE_NOOP3("PrayerName", "Asr", "Prayer name: the afternoon prayer"),
    QT_TRANSLATE_NOOP3("PrayerName", "Maghrib", "Prayer name: the sunset prayer"),
    QT_TRANSLATE_NOOP3("PrayerName", "Isha", "Prayer name: the night prayer"),
}};

// Parallel to prayerNames, row for row. Sunrise has the same context, text and note in both
// tables, so the two share one translation; changing the note in one table alone would split it
// into two.
constexpr std::array<Text, 6> discreetPrayerNames{{
    QT_TRANSLATE_NOOP3("PrayerName", "Dawn", "Discreet name for Fajr"),
    QT_TRANSLATE_NOOP3("PrayerName", "Sunrise", "Time of sunrise (ends Fajr; not a prayer)"),
    QT_TRANSLATE_NOOP3("PrayerName", "Midday", "Discreet name for Dhuhr"),
    QT_TRANSLATE_NOOP3("PrayerName", "Afternoon", "Discreet name for Asr"),
    QT_TRANSLATE_NOOP3("PrayerName", "Sunset", "Discreet name for Maghrib"),
    QT_TRANSLATE_NOOP3("PrayerName", "Night", "Discreet name for Isha"),
}};

// The Ramadan and New Year titles carry the Hijri year as %1.
constexpr std::array<Text, 10> islamicDayTitles{{
    QT_TRANSLATE_NOOP3("IslamicDay", "Jumu'ah", "Friday (the day of the Friday prayer)"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Monday fast", "Sunnah fast on Monday"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Thursday fast", "Sunnah fast on Thursday"),
    QT_TRANSLATE_NOOP3("IslamicDay", "White days begin", "Ayyam al-Bid, the 13th–15th of the Hijri month"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Ramadan %1", "Start of Ramadan; the value is the Hijri year"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Eid al-Fitr", "Islamic holiday"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Day of Arafah", "Islamic day"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Eid al-Adha", "Islamic holiday"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Islamic New Year %1", "1 Muharram; the value is the Hijri year"),
    QT_TRANSLATE_NOOP3("IslamicDay", "Ashura", "10 Muharram"),
}};

// Shares its index with methodDescriptions, as both are read with the same enum value. A new
// method needs a row at the same position in each: Uzbekistan, for example, is index 12 in both.
constexpr std::array<Text, 20> methodNames{{
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Muslim World League", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Moonsighting Committee", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "ISNA (North America)", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Egyptian General Authority", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Karachi",
        "Prayer time calculation method (University of Islamic Sciences, Karachi)"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Umm al-Qura (Makkah)", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Dubai", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Kuwait", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Qatar", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Singapore / Malaysia / Indonesia", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Tehran", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Turkey (Diyanet)", "Prayer time calculation method"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Uzbekistan (muslim.uz)",
        "Prayer time calculation method: the timetable of muslim.uz, the site of the Muslim Board of Uzbekistan"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Kazakhstan (Muftiyat)",
        "Prayer time calculation method: the official timetable of the Spiritual Administration of Muslims of "
        "Kazakhstan"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Kyrgyzstan (Muftiyat)",
        "Prayer time calculation method: the official timetable of the Muftiyat of Kyrgyzstan"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Malaysia (JAKIM)",
        "Prayer time calculation method: JAKIM's official e-Solat timetable"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Jordan (Awqaf)",
        "Prayer time calculation method: the official timetable of Jordan's Ministry of Awqaf"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Morocco (Habous)",
        "Prayer time calculation method: the official timetable of Morocco's Ministry of Habous and Islamic Affairs"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Tunisia (Religious Affairs)",
        "Prayer time calculation method: the official timetable of Tunisia's Ministry of Religious Affairs"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Algeria (Religious Affairs)",
        "Prayer time calculation method: the official timetable of Algeria's Ministry of Religious Affairs and Wakfs"),
}};

// The angles and minutes are plain prose here, and no calculation reads them. When a method's
// parameters change elsewhere, its sentence has to be edited by hand, and then translated again
// because the English text is part of the key.
constexpr std::array<Text, 20> methodDescriptions{{
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Standard Fajr angle of 18° and an earlier Isha angle of 17°.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "18° angles with seasonal adjustments; recommended for North America and the UK.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "ISNA method with 15° angles: later Fajr and earlier Isha.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Early Fajr at 19.5° and a slightly earlier Isha at 17.5°.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "A generally applicable method with 18° angles for Fajr and Isha.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Fajr at 18.5° and Isha a fixed 90 minutes after Maghrib.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Used in the UAE: 18.2° angles plus small offsets for some prayers.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Standard Fajr at 18° and a slightly earlier Isha at 17.5°.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption", "Fajr at 18° and Isha 90 minutes after Maghrib, like Umm al-Qura.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Used in Singapore, Malaysia and Indonesia: early Fajr at 20° and Isha at 18°.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Fajr at 17.7°, Isha at 14°, and Maghrib when the sun is 4.5° below the horizon.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "An approximation of the Diyanet method; less accurate outside Turkey.", "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches muslim.uz's timetable: Fajr and Isha at 15.5°, Maghrib 4 minutes after sunset.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches the Muftiyat's timetable: 15° angles, and 3 minutes of caution (5 north of 48°).",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches the Muftiyat's timetable: Fajr at 18°, Isha at 16°, Maghrib 6 minutes after sunset.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches JAKIM's e-Solat timetable: 18° angles (since 2020) and 1–2 minutes of caution.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches the Ministry of Awqaf's timetable: 18° angles, sunrise 7 minutes earlier, Maghrib 7 minutes later.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches the Ministry of Habous' timetable: Fajr at 19°, Isha at 17°, Dhuhr 5 and Maghrib 4 minutes later.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches the Ministry of Religious Affairs' timetable: 18° angles, Dhuhr 7 and Maghrib 2 minutes later.",
        "Calculation method description"),
    QT_TRANSLATE_NOOP3("CalculationMethodOption",
        "Matches the Ministry of Religious Affairs' timetable: Fajr at 18°, Isha at 17°, Maghrib 3 minutes after "
        "sunset.",
        "Calculation method description"),
}};

// One row stands for three schools, since the enum has a single case for them.
constexpr std::array<Text, 2> asrMethodNames{{
    QT_TRANSLATE_NOOP3("AsrMethod", "Standard (Shafi'i, Maliki, Hanbali)", "Asr calculation (madhab)"),
    QT_TRANSLATE_NOOP3("AsrMethod", "Hanafi", "Asr calculation (madhab)"),
}};

// The position of each row gives its meaning: index 0 is the automatic choice, and the three
// explicit rules follow.
constexpr std::array<Text, 4> highLatitudeNames{{
    QT_TRANSLATE_NOOP3("HighLatitudeOption", "Automatic", "High-latitude rule"),
    QT_TRANSLATE_NOOP3("HighLatitudeOption", "Middle of the night", "High-latitude rule"),
    QT_TRANSLATE_NOOP3("HighLatitudeOption", "Seventh of the night", "High-latitude rule"),
    QT_TRANSLATE_NOOP3("HighLatitudeOption", "Twilight angle", "High-latitude rule"),
}};

// "Automatic" also occurs among the high-latitude names. The different context and note keep the
// two entries apart, so a language can inflect each to suit its own setting.
constexpr std::array<Text, 3> ramadanModeNames{{
    QT_TRANSLATE_NOOP3("RamadanSettings", "Automatic", "Ramadan mode"),
    QT_TRANSLATE_NOOP3("RamadanSettings", "Always on", "Ramadan mode"),
    QT_TRANSLATE_NOOP3("RamadanSettings", "Off", "Ramadan mode"),
}};

// All three rows share one note, so the English texts alone tell the entries apart.
constexpr std::array<Text, 3> displayPreferenceNames{{
    QT_TRANSLATE_NOOP3("DisplayPreference", "Built-in display", "Which display shows the notch"),
    QT_TRANSLATE_NOOP3("DisplayPreference", "Main display", "Which display shows the notch"),
    QT_TRANSLATE_NOOP3("DisplayPreference", "Follow the active display", "Which display shows the notch"),
}};

// Returns the wide month names in calendar order, the first month at index 0, or an empty list if
// ICU fails. An empty list is a valid result: localizedMonthName then uses the core's names.
QStringList makeSystemMonthNames()
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar type selects Hijri months; without it ICU would supply those of another
    // calendar, such as the Gregorian one.
    const icu::DateFormatSymbols symbols(icu::Locale(Localization::currentLanguage().c_str()), "islamic-umalqura",
        status);
    // U_FAILURE is true for errors only. ICU's warnings, such as having fallen back to a parent
    // locale's data, pass this test, and the names are still used.
    if (U_FAILURE(status)) {
        return {};
    }
    int32_t count = 0;
    // getMonths writes the number of names into count and returns a pointer into memory owned by
    // symbols. The names must be copied out before symbols is destroyed at the end of this
    // function.
    const icu::UnicodeString* names
        = symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
    // Stand-alone forms are preferred because some languages inflect a month name inside a date.
    // The second call overwrites both names and count, so the loop below sees a matching pair.
    if (!names || count == 0) {
        names = symbols.getMonths(count, icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::WIDE);
    }
    QStringList list;
    // The null test covers the case where the second request gave nothing either; the loop is then
    // skipped and the list stays empty.
    for (int32_t index = 0; names && index < count; ++index) {
        list.append(toQString(names[index]));
    }
    return list;
}

// A Hijri year goes into its texts in plain decimal digits, in every language and without a group
// separator: 1448, never 1,448 nor ١٤٤٨.
QString yearText(std::int64_t year)
{
    // QString::number ignores the locale. Passing the year on as finished text also means that a
    // translation writing %L3 still gets these digits, because arg() localizes numbers and not
    // strings.
    return QString::number(year);
}

} // namespace

QString localizedName(PrayerName prayer)
{
    return lookUp("PrayerName", prayerNames, prayer);
}

QString discreetName(PrayerName prayer)
{
    return lookUp("PrayerName", discreetPrayerNames, prayer);
}

const QStringList& systemMonthNames()
{
    // Filled on the first call, in the language current at that moment, and not rebuilt
    // afterwards. An empty list after an ICU failure is kept too, so there is no second attempt.
    // The returned reference stays valid until the program ends.
    static const QStringList names = makeSystemMonthNames();
    return names;
}

QString localizedMonthName(const HijriDate& date)
{
    // Tested first so that English uses the core's spelling instead of ICU's, and so that the ICU
    // list is not loaded for it.
    if (Localization::isEnglish()) {
        return QString::fromStdString(date.monthName());
    }
    return localizedMonthName(date, systemMonthNames());
}

QString localizedMonthName(const HijriDate& date, const QStringList& monthNames)
{
    // Months count from 1 and the list from 0, so month 9 reads index 8. The last test handles
    // short lists: with an empty one, month 1 fails 1 <= 0 and the core's name is used. The bound
    // of 12 holds even if the list is longer.
    if (date.month >= 1 && date.month <= 12 && date.month <= monthNames.size()) {
        return monthNames.at(static_cast<qsizetype>(date.month - 1));
    }
    return QString::fromStdString(date.monthName());
}

// A translation has to keep all three markers, because arg() fills the lowest-numbered one still
// present. Without %1, the day would land in the month's place.
QString localizedDescription(const HijriDate& date)
{
    if (Localization::isEnglish()) {
        return QString::fromStdString(date.description());
    }
    // The day first on its own, so that a translation may write it with the locale's digits
    // (%L1); the month name and the year then go in together, so neither is read for markers.
    return QCoreApplication::translate("HijriDate", "%1 %2 %3 AH", "Hijri date with the era, e.g. 2 Jumada al-Ula 1448 AH")
        .arg(static_cast<qlonglong>(date.day))
        .arg(localizedMonthName(date), yearText(date.year));
}

QString localizedTitle(const IslamicDay& day)
{
    // The title is translated before the year goes in, so one entry serves every year and a
    // translation can place %1 where its grammar wants it: "Ramadan %1" becomes "Ramadan 1448".
    const QString title = lookUp("IslamicDay", islamicDayTitles, day.kind);
    // These two kinds are the ones whose table rows hold %1. A new title with a year must be added
    // to this condition, or the marker would show as it is; calling arg() on a title without a
    // marker makes Qt print a warning.
    if (day.kind == IslamicDay::Kind::ramadan || day.kind == IslamicDay::Kind::newYear) {
        return title.arg(yearText(day.hijri.year));
    }
    return title;
}

QString localizedName(CalculationMethodOption method)
{
    return lookUp("CalculationMethodOption", methodNames, method);
}

QString localizedDescription(CalculationMethodOption method)
{
    return lookUp("CalculationMethodOption", methodDescriptions, method);
}

QString localizedName(AsrMethod method)
{
    return lookUp("AsrMethod", asrMethodNames, method);
}

QString localizedName(HighLatitudeOption option)
{
    return lookUp("HighLatitudeOption", highLatitudeNames, option);
}

// The context is the outer type's name, RamadanSettings, and not Mode, to agree with the rows of
// the table.
QString localizedName(RamadanSettings::Mode mode)
{
    return lookUp("RamadanSettings", ramadanModeNames, mode);
}

QString localizedName(DisplayPreference preference)
{
    return lookUp("DisplayPreference", displayPreferenceNames, preference);
}

// Searches the built-in phrases in order and stops at the first match. The phrase's own meaning is
// used only after all four have failed to match.
QString localizedMeaning(const Dhikr& dhikr)
{
    struct BuiltInMeaning {
        // A pointer to the function rather than the phrase itself lets the table be constexpr; the
        // phrase is fetched when the loop calls it.
        const Dhikr& (*phrase)();
        Text meaning;
    };
    static constexpr std::array<BuiltInMeaning, 4> builtIn{{
        {&Dhikr::subhanAllah, QT_TRANSLATE_NOOP3("Dhikr", "Glory be to Allah", "Meaning of SubhanAllah")},
        {&Dhikr::alhamdulillah, QT_TRANSLATE_NOOP3("Dhikr", "All praise is for Allah", "Meaning of Alhamdulillah")},
        {&Dhikr::allahuAkbar, QT_TRANSLATE_NOOP3("Dhikr", "Allah is the Greatest", "Meaning of Allahu Akbar")},
        {&Dhikr::astaghfirullah, QT_TRANSLATE_NOOP3("Dhikr", "I seek Allah's forgiveness", "Meaning of Astaghfirullah")},
    }};
    for (const auto& [phrase, meaning] : builtIn) {
        // Only the transliteration is compared, so it acts as the phrase's identity: a phrase
        // spelled exactly like a built-in one gets the built-in meaning, whatever meaning it
        // carries itself.
        if (phrase().transliteration() == dhikr.transliteration()) {
            return QCoreApplication::translate("Dhikr", meaning.source, meaning.comment);
        }
    }
    return QString::fromStdString(dhikr.meaning());
}

// The default argument is evaluated at every call, so a call without a locale follows Qt's default
// locale as it is at that moment. Both separators include the blank after the comma, so callers
// add none.
QString listSeparator(const QLocale& locale)
{
    // Not the locale's list pattern: Arabic's joins items with "and", which would read wrongly
    // between a count and a date.
    return locale.script() == QLocale::ArabicScript ? QStringLiteral("\u060C ") : QStringLiteral(", ");
}

} // namespace kestrivalon
