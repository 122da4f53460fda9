/*
 * Supplies the wording and height of the notch's Friday note. A FridayNote holds just its moment,
 * from which it picks the title, the list of sunnahs and the form of the live line; the height
 * follows from the length of that list. The free functions look up one sunnah in a fixed table of
 * untranslated texts and translate on each call, so the result follows the translators installed
 * at that time.
 */
#include "Notch/FridayNote.h"

#include <array>

#include <QCoreApplication>

#include "Localization/Countdown.h"
#include "Localization/DisplayTexts.h"

namespace kestrivalon {

namespace {

// An English text and its note for translators.
struct Text {
    const char* source;
    const char* comment;
};

struct SunnahText {
    Text title;
    Text source;
    const char* symbol;
};

// The entries must stand in the order of FridaySunnah, because textOf() uses the enum value as the
// index: kahf is 4 and so takes the fifth entry. QT_TRANSLATE_NOOP3 translates nothing; it marks
// the text for extraction and leaves a braced pair of source and comment, which fills a Text.
constexpr std::array<SunnahText, 7> sunnahTexts{{
    {QT_TRANSLATE_NOOP3("FridayNote", "Ghusl", "Friday note in the notch: a sunnah of Jumu'ah (Bukhari 877)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Bukhari 877", "Hadith source: Sahih al-Bukhari, hadith 877"), "drop"},
    {QT_TRANSLATE_NOOP3("FridayNote", "Your best clothes and perfume",
         "Friday note in the notch: a sunnah of Jumu'ah (Abu Dawud 343)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Abu Dawud 343", "Hadith source: Sunan Abi Dawud, hadith 343"), "tshirt"},
    {QT_TRANSLATE_NOOP3(
         "FridayNote", "Go to the mosque early", "Friday note in the notch: a sunnah of Jumu'ah (Bukhari 881)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Bukhari 881", "Hadith source: Sahih al-Bukhari, hadith 881"), "figure.walk"},
    {QT_TRANSLATE_NOOP3("FridayNote", "Listen to the khutbah in silence",
         "Friday note in the notch: a sunnah of Jumu'ah (Bukhari 883)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Bukhari 883", "Hadith source: Sahih al-Bukhari, hadith 883"), "ear"},
    {QT_TRANSLATE_NOOP3(
         "FridayNote", "Read Surah al-Kahf", "Friday note in the notch: a sunnah of Friday (Mishkat al-Masabih 2175)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Mishkat 2175", "Hadith source: Mishkat al-Masabih, hadith 2175"), "book"},
    {QT_TRANSLATE_NOOP3("FridayNote", "Send much salawat on the Prophet",
         "Friday note in the notch: a sunnah of Friday (Abu Dawud 1047)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Abu Dawud 1047", "Hadith source: Sunan Abi Dawud, hadith 1047"), "heart"},
    {QT_TRANSLATE_NOOP3("FridayNote", "Make dua in the last hour after Asr",
         "Friday note in the notch: a sunnah of Friday (Abu Dawud 1048)"),
        QT_TRANSLATE_NOOP3("FridayNote", "Abu Dawud 1048", "Hadith source: Sunan Abi Dawud, hadith 1048"),
        "hands.and.sparkles"},
}};

const SunnahText& textOf(FridaySunnah sunnah)
{
    // at() throws for a value beyond the table, for instance when the enum has grown and the table
    // has not.
    return sunnahTexts.at(static_cast<std::size_t>(sunnah));
}

using enum FridaySunnah;
// sunnahs() hands out spans over these arrays, so they need static storage; a span stays valid
// after its FridayNote is gone.
constexpr std::array morningSunnahs{ghusl, clothes, early, khutbah, kahf, salawat, dua};
constexpr std::array beforeJumuahSunnahs{ghusl, clothes, early, khutbah};
// Dua comes first here, unlike in the enum: the order of the array is the order of the span.
constexpr std::array lastHourSunnahs{dua, salawat};

} // namespace

QString title(FridaySunnah sunnah)
{
    // Context, source and comment together identify a translation, so they must be the same here
    // as in the table's macros.
    return QCoreApplication::translate("FridayNote", textOf(sunnah).title.source, textOf(sunnah).title.comment);
}

QString source(FridaySunnah sunnah)
{
    return QCoreApplication::translate("FridayNote", textOf(sunnah).source.source, textOf(sunnah).source.comment);
}

QString symbolName(FridaySunnah sunnah)
{
    return QString::fromLatin1(textOf(sunnah).symbol);
}

FridayNote FridayNote::of(const Reminder& reminder)
{
    return FridayNote(reminder.fridayMoment().value_or(FridayMoment::morning));
}

QString FridayNote::title() const
{
    // Without a default branch the compiler can warn when a new moment is not handled; the return
    // after the switch covers values outside the enum.
    switch (m_moment) {
    case FridayMoment::morning:
        return QCoreApplication::translate(
            "FridayNote", "Today is Jumu'ah", "Friday note in the notch, in the morning");
    case FridayMoment::beforeJumuah:
        return QCoreApplication::translate(
            "FridayNote", "Getting ready for Jumu'ah", "Friday note in the notch, before the Friday prayer");
    case FridayMoment::lastHour:
        return QCoreApplication::translate(
            "FridayNote", "The last hour of Friday", "Friday note in the notch, the last hour before Maghrib");
    }
    return {};
}

std::span<const FridaySunnah> FridayNote::sunnahs() const
{
    switch (m_moment) {
    case FridayMoment::morning: return morningSunnahs;
    case FridayMoment::beforeJumuah: return beforeJumuahSunnahs;
    case FridayMoment::lastHour: return lastHourSunnahs;
    }
    return morningSunnahs;
}

QString FridayNote::liveLine(const QString& time, double secondsLeft, bool discreetNames) const
{
    QString line;
    if (m_moment == FridayMoment::lastHour) {
        // A language may put the time before the name.
        line = QCoreApplication::translate("FridayNote", "%1 at %2",
            "Friday note: when Maghrib starts, e.g. Maghrib at 16:52 (the prayer's name, then the time)")
                   .arg(displayName(PrayerName::maghrib, discreetNames), time);
    } else {
        line = QCoreApplication::translate(
            "FridayNote", "Jumu'ah at %1", "Friday note: when the Friday prayer starts, e.g. Jumu'ah at 12:31")
                   .arg(time);
    }
    // 60 seconds still add the time left; 59, or a negative value once the moment has passed,
    // leave the line ending after the time.
    if (secondsLeft >= 60) {
        line += QStringLiteral(" · ")
            + QCoreApplication::translate("FridayNote", "in %1", "Friday note: time left, e.g. in 4h 10m")
                  .arg(Countdown::string(secondsLeft, CountdownStyle::compact));
    }
    return line;
}

double FridayNote::height() const
{
    // Seven sunnahs in the morning give 10 + 40 + 154 + 14 = 218, four before Jumu'ah give 152 and
    // two in the last hour 108.
    return 10 + 40 + 22.0 * static_cast<double>(sunnahs().size()) + 14;
}

} // namespace kestrivalon
