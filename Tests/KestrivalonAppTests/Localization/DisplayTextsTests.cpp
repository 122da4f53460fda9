/*
 * Checks the translated names of the core's values, Hijri dates, dhikr meanings and the
 * punctuation between parts of a text. Where no translator is installed, the result is the English
 * source text and can be compared directly with the core's own strings. Other tests install a
 * FakeTranslator, which both supplies chosen translations and records each lookup, so a test can
 * also check what was asked for or that nothing was. Tests that depend on the application's
 * language set it through LocalizationScope and Localization::install() first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "Localization/DisplayTexts.h"
#include "Localization/PartSeparator.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// The length is passed along because a string_view need not end in a null character.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Without a translation every text is its English key, which must be the core's own English.
TEST(DisplayTextsTest, EnglishTextsAreTheCoresEnglish)
{
    // Going through allCases means that a value added to the enumeration is checked here without a
    // change to the test.
    for (const auto prayer : allCases<PrayerName>()) {
        EXPECT_EQ(localizedName(prayer), utf8(displayName(prayer)));
    }
    for (const auto method : allCases<CalculationMethodOption>()) {
        EXPECT_EQ(localizedName(method), utf8(displayName(method)));
        EXPECT_EQ(localizedDescription(method), utf8(shortDescription(method)));
    }
    for (const auto method : allCases<AsrMethod>()) {
        EXPECT_EQ(localizedName(method), utf8(displayName(method)));
    }
    for (const auto option : allCases<HighLatitudeOption>()) {
        EXPECT_EQ(localizedName(option), utf8(displayName(option)));
    }
    for (const auto mode : allCases<RamadanSettings::Mode>()) {
        EXPECT_EQ(localizedName(mode), utf8(displayName(mode)));
    }
    for (const auto kind : allCases<IslamicDay::Kind>()) {
        // Only the kind varies; the same pair of dates serves every title.
        const IslamicDay day{kind, LocalDay(2026, 2, 18), HijriDate(1447, 9, 1)};
        EXPECT_EQ(localizedTitle(day), QString::fromStdString(day.title()));
    }
    // The phrases are taken by address, which works because these functions return references to
    // objects that outlive the loop.
    for (const auto* phrase :
        {&Dhikr::subhanAllah(), &Dhikr::alhamdulillah(), &Dhikr::allahuAkbar(), &Dhikr::astaghfirullah()}) {
        EXPECT_EQ(localizedMeaning(*phrase), QString::fromStdString(phrase->meaning()));
    }
}

TEST(DisplayTextsTest, DiscreetNamesAndDisplayPreferences)
{
    const std::pair<PrayerName, const char*> discreet[] = {
        {PrayerName::fajr, "Dawn"},
        {PrayerName::sunrise, "Sunrise"},
        {PrayerName::dhuhr, "Midday"},
        {PrayerName::asr, "Afternoon"},
        {PrayerName::maghrib, "Sunset"},
        {PrayerName::isha, "Night"},
    };
    for (const auto& [prayer, name] : discreet) {
        EXPECT_EQ(discreetName(prayer), name);
    }
    EXPECT_EQ(localizedName(DisplayPreference::builtIn), "Built-in display");
    EXPECT_EQ(localizedName(DisplayPreference::main), "Main display");
    EXPECT_EQ(localizedName(DisplayPreference::active), "Follow the active display");
}

// The English source text is the same for both settings, so only the comment passed with the
// lookup lets a translator give them different words. The returned names are ignored; the recorded
// lookups are what is tested, and exactly two are expected, one for each call.
TEST(DisplayTextsTest, OneEnglishWordWithTwoMeaningsIsTranslatedApart)
{
    FakeTranslator translator;
    translator.install();
    localizedName(HighLatitudeOption::automatic);
    localizedName(RamadanSettings::Mode::automatic);
    ASSERT_EQ(translator.lookups.size(), 2U);
    EXPECT_EQ(translator.lookups[0].source, translator.lookups[1].source);
    EXPECT_NE(translator.lookups[0].comment, translator.lookups[1].comment);
}

// "en-GB" counts as English, so both functions return the core's text directly. The fake is
// installed after Localization::install() so that it would be the first asked, and a lookup by
// either call would show in its list.
TEST(DisplayTextsTest, HijriDateInEnglishIsTheCoresDescriptionWithoutALookup)
{
    LocalizationScope scope(storedLanguage("en-GB"));
    Localization::install();
    FakeTranslator translator;
    translator.install();

    const HijriDate date(1448, 5, 2);
    EXPECT_EQ(localizedDescription(date), "2 Jumada al-Ula 1448 AH");
    EXPECT_EQ(localizedMonthName(date), "Jumada al-Ula");
    EXPECT_TRUE(translator.lookups.empty());
}

// The expected month name is read from systemMonthNames() instead of being written out, since its
// spelling belongs to the platform.
TEST(DisplayTextsTest, HijriDateInAnotherLanguageTakesTheSystemsMonthNames)
{
    LocalizationScope scope(storedLanguage("de"));
    Localization::install();
    FakeTranslator translator(FakeTranslator::Translations{{"%1 %2 %3 AH", "%1. %2 %3 n. H."}});
    translator.install();

    ASSERT_EQ(systemMonthNames().size(), 12);
    // The list counts from 0 and the months from 1, so month 5 is at index 4. The check that it
    // differs from the English name keeps the test from passing on the fallback.
    const QString fifthMonth = systemMonthNames().at(4);
    EXPECT_NE(fifthMonth, "Jumada al-Ula");
    EXPECT_EQ(localizedMonthName(HijriDate(1448, 5, 2)), fifthMonth);
    EXPECT_EQ(localizedDescription(HijriDate(1448, 5, 2)), "2. " + fifthMonth + " 1448 n. H.");

    // The year goes in as plain decimal digits without a group separator, whatever the locale.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(localizedDescription(HijriDate(1448, 5, 2)), "2. " + fifthMonth + " 1448 n. H.");
    // The default locale is shared by the whole process and would otherwise stay Arabic for the
    // checks below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // Outside 1...12, or without the system's names, the core's English names stand in.
    EXPECT_EQ(localizedMonthName(HijriDate(1448, 13, 2)), "Month 13");
    EXPECT_EQ(localizedMonthName(HijriDate(1448, 0, 2)), "Month 0");
    EXPECT_EQ(localizedMonthName(HijriDate(1448, 12, 2), QStringList()), "Dhu al-Hijjah");
    // Two names reach only as far as index 1 while month 3 needs index 2, so a list that is too
    // short falls back to English instead of being read past its end.
    EXPECT_EQ(localizedMonthName(HijriDate(1448, 3, 2), QStringList{"Muharram", "Safar"}), "Rabi al-Awwal");
}

// The built-in phrase is recognised by something other than its meaning: the edited meaning is
// ignored, and the built-in English one is looked up and translated. The custom phrase matches no
// built-in one, so its own text comes back unchanged.
TEST(DisplayTextsTest, BuiltInPhrasesAreTranslatedAndCustomOnesKeepTheirMeaning)
{
    FakeTranslator translator(FakeTranslator::Translations{{"Glory be to Allah", "Gepriesen sei Allah"}});
    translator.install();

    const Dhikr builtIn("SubhanAllah", "", "an edited meaning", 10);
    EXPECT_EQ(localizedMeaning(builtIn), "Gepriesen sei Allah");
    const Dhikr custom("Subhana Rabbiyal Azim", "", "Glory be to my Lord, the Magnificent", 3);
    EXPECT_EQ(localizedMeaning(custom), "Glory be to my Lord, the Magnificent");
}

// Arabic, Persian and Urdu use the Arabic comma U+060C; the space after it stays in every case.
TEST(DisplayTextsTest, ListSeparatorIsTheLocalesComma)
{
    const std::pair<const char*, const char*> cases[] = {
        {"en", ", "},
        {"de", ", "},
        {"tr", ", "},
        {"uz", ", "},
        {"ar", "\u060C "},
        {"fa", "\u060C "},
        {"ur", "\u060C "},
    };
    for (const auto& [name, separator] : cases) {
        EXPECT_EQ(listSeparator(QLocale(QString::fromLatin1(name))), QString::fromUtf8(separator)) << name;
    }
}

// The digits of the locale decide, not its language. "ar_MA" and "ur_PK" write Western digits and
// keep the dot, while "ar" and "ur_IN" have a zero that looks like a dot, which beside a number
// could be read as a digit. Bengali has its own digits, but its zero is a ring, so the dot stays.
TEST(DisplayTextsTest, ADotBetweenPartsGivesWayToADashWhereTheZeroIsADot)
{
    const QString dot = QStringLiteral("Later \u00B7 \u0662 min");
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Later \u00B7 \u0662 min"},
        {"de", "Later \u00B7 \u0662 min"},
        {"bn", "Later \u00B7 \u0662 min"},
        {"ar_MA", "Later \u00B7 \u0662 min"},
        {"ur_PK", "Later \u00B7 \u0662 min"},
        {"ar", "Later \u2013 \u0662 min"},
        {"ar_SA", "Later \u2013 \u0662 min"},
        {"fa", "Later \u2013 \u0662 min"},
        {"ur_IN", "Later \u2013 \u0662 min"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(withPartSeparators(dot, QLocale(QString::fromLatin1(name))), QString::fromUtf8(shown)) << name;
    }
    // A dot that is not between two parts (a name's own) stays.
    EXPECT_EQ(withPartSeparators(QStringLiteral("a\u00B7b"), QLocale(QStringLiteral("ar"))), QStringLiteral("a\u00B7b"));
}
