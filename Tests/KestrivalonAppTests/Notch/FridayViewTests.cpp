/*
 * Checks FridayNote, which turns a moment of Friday into a title, an ordered list of sunnahs, a
 * height and a live line. A note is made either straight from a moment or through of(), which
 * picks the moment by the reminder's prayer. Nothing here needs a model, a widget or a clock:
 * times and seconds left are passed in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Notch/FridayNote.h"

using namespace kestrivalon;

TEST(FridayNoteTest, EachMomentListsItsSunnahsUnderItsTitle)
{
    using enum FridaySunnah;
    struct Case {
        FridayMoment moment;
        const char* title;
        std::vector<FridaySunnah> sunnahs;
        // The heights grow by 22 for each sunnah over a base of 64: 7 give 218, 4 give 152 and 2
        // give 108.
        double height;
    };
    const Case cases[] = {
        {FridayMoment::morning, "Today is Jumu'ah", {ghusl, clothes, early, khutbah, kahf, salawat, dua}, 218},
        {FridayMoment::beforeJumuah, "Getting ready for Jumu'ah", {ghusl, clothes, early, khutbah}, 152},
        {FridayMoment::lastHour, "The last hour of Friday", {dua, salawat}, 108},
    };
    for (const Case& testCase : cases) {
        const FridayNote note(testCase.moment);
        EXPECT_EQ(note.title(), QString::fromUtf8(testCase.title));
        // Copied into a vector so that order counts as well: the last hour has dua before salawat,
        // the morning the reverse.
        EXPECT_EQ(std::vector<FridaySunnah>(note.sunnahs().begin(), note.sunnahs().end()), testCase.sunnahs);
        EXPECT_EQ(note.height(), testCase.height);
    }
}

TEST(FridayNoteTest, AReminderWithoutAMomentGetsTheMorningNote)
{
    // Asr files no Friday moment.
    const Reminder reminder{"friday.x", ReminderKind::friday, PrayerName::asr, Date(0), Date(0), LocalDay(2025, 5, 2)};
    EXPECT_EQ(FridayNote::of(reminder).moment(), FridayMoment::morning);
    const Reminder lastHour{
        "friday.y", ReminderKind::friday, PrayerName::maghrib, Date(0), Date(0), LocalDay(2025, 5, 2)};
    EXPECT_EQ(FridayNote::of(lastHour).moment(), FridayMoment::lastHour);
}

TEST(FridayNoteTest, LiveLineNamesTheTimeAndCountsDownFromAMinute)
{
    struct Case {
        FridayMoment moment;
        double secondsLeft;
        bool discreet;
        const char* expected;
    };
    // 4 * 3600 + 600 is 15000 seconds, shown as 4h 10m. Under a full minute, or once the time has
    // passed, the countdown is dropped and the time stands alone. A discreet line says Sunset
    // instead of Maghrib.
    const Case cases[] = {
        {FridayMoment::morning, 4 * 3600 + 600, false, "Jumu'ah at 13:05 · in 4h 10m"},
        {FridayMoment::beforeJumuah, 60, false, "Jumu'ah at 13:05 · in 1m"},
        {FridayMoment::beforeJumuah, 59, false, "Jumu'ah at 13:05"},
        {FridayMoment::beforeJumuah, -300, false, "Jumu'ah at 13:05"},
        {FridayMoment::lastHour, 1800, false, "Maghrib at 13:05 · in 30m"},
        {FridayMoment::lastHour, 1800, true, "Sunset at 13:05 · in 30m"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(
            FridayNote(testCase.moment).liveLine(QStringLiteral("13:05"), testCase.secondsLeft, testCase.discreet),
            QString::fromUtf8(testCase.expected))
            << testCase.secondsLeft;
    }
}

TEST(FridayNoteTest, EverySunnahHasATitleASourceAndASymbol)
{
    // The morning list holds the sunnahs of the other two moments as well, so walking it covers
    // them all.
    for (const FridaySunnah sunnah : FridayNote(FridayMoment::morning).sunnahs()) {
        EXPECT_FALSE(title(sunnah).isEmpty());
        EXPECT_FALSE(source(sunnah).isEmpty());
        EXPECT_FALSE(symbolName(sunnah).isEmpty());
    }
    EXPECT_EQ(source(FridaySunnah::kahf), QStringLiteral("Mishkat 2175"));
    EXPECT_EQ(symbolName(FridaySunnah::dua), QStringLiteral("hands.and.sparkles"));
}
