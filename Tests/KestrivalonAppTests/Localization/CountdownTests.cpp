/*
 * Checks the texts Countdown makes from a number of seconds: compact, spoken, whole hours, and the
 * two optional forms that exist only for some intervals. Tables of cases run through the same
 * calls, first in English, then with a fake German translator whose entries the test controls, and
 * last with the shipped catalogues. Each test opens a LocalizationScope with a stored language and
 * then calls Localization::install(), since the texts depend on the installed translators and on
 * the default locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include <QCoreApplication>
#include <QLocale>

#include "Localization/Countdown.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

using Text = std::optional<QString>;
// NaN compares false with every number, so a plain "seconds <= 0" would not catch it; the table
// expects it to read "now", like zero.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// German forms, abbreviated so that the compact hours read the same as the spoken ones.
FakeTranslator::Translations germanCountdown()
{
    // The keys are the English source texts, placeholders included, so a reworded source text must
    // be changed here too. "%1h" and "%n hours" both become "Std.", which is what makes the two
    // styles read alike.
    return {
        {"now", "jetzt"},
        {"<1m", "<1 Min."},
        {"less than a minute", "weniger als eine Minute"},
        {"%1m", "%1 Min."},
        {"%1h", "%1 Std."},
        {"%1h %2m", "%1 Std. %2 Min."},
        {"%n hours", "%n Std."},
        {"%n minutes", "%n Min."},
    };
}

} // namespace

// Minutes round up, but only from one minute on: 59 s stays "<1m", while 3541 s is 59.02 minutes,
// becomes 60 and reads "1h".
TEST(CountdownTest, EnglishFormsAtTheBoundaries)
{
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();
    struct Case {
        double seconds;
        const char* compact;
        const char* spoken;
        // Present only from one minute up to 59 full minutes: 3540 s gives "59 minutes", while
        // 3541 s already rounds up to an hour and gives nothing.
        Text fullMinutes;
        // Empty in each English row, because "2h 5m" and "2 hours 5 minutes" already differ.
        Text spelledOut;
        const char* wholeHours;
    };
    // Whole hours drop the rest instead of rounding up: 7199 s is "2h" in the compact form but
    // "1h" here. Under an hour they follow the compact form, so 3541 s is "1h" in both. Infinity
    // is cut to a finite length: 166666 h 40 m is exactly 10,000,000 minutes.
    const Case cases[] = {
        {0, "now", "now", std::nullopt, std::nullopt, "now"},
        {notANumber, "now", "now", std::nullopt, std::nullopt, "now"},
        {59, "<1m", "less than a minute", std::nullopt, std::nullopt, "<1m"},
        {60, "1m", "1 minute", "1 minute", std::nullopt, "1m"},
        {3000, "50m", "50 minutes", "50 minutes", std::nullopt, "50m"},
        {3540, "59m", "59 minutes", "59 minutes", std::nullopt, "59m"},
        {3541, "1h", "1 hour", std::nullopt, std::nullopt, "1h"},
        {3600, "1h", "1 hour", std::nullopt, std::nullopt, "1h"},
        {3660, "1h 1m", "1 hour 1 minute", std::nullopt, std::nullopt, "1h"},
        {7199, "2h", "2 hours", std::nullopt, std::nullopt, "1h"},
        {7200, "2h", "2 hours", std::nullopt, std::nullopt, "2h"},
        {7500, "2h 5m", "2 hours 5 minutes", std::nullopt, std::nullopt, "2h"},
        {std::numeric_limits<double>::infinity(), "166666h 40m", "166666 hours 40 minutes", std::nullopt,
            std::nullopt, "166666h"},
    };
    for (const auto& testCase : cases) {
        const auto seconds = testCase.seconds;
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::compact), testCase.compact) << seconds;
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::spoken), testCase.spoken) << seconds;
        EXPECT_EQ(Countdown::fullMinutes(seconds), testCase.fullMinutes) << seconds;
        EXPECT_EQ(Countdown::spelledOut(seconds), testCase.spelledOut) << seconds;
        EXPECT_EQ(Countdown::wholeHours(seconds), testCase.wholeHours) << seconds;
    }
}

// The fake is installed after Localization::install() because Qt asks the translator installed
// last first; the other way round the shipped German catalogue would answer before it.
TEST(CountdownTest, OtherLanguagesTranslateEachForm)
{
    LocalizationScope scope(storedLanguage("de"));
    Localization::install();
    FakeTranslator german(germanCountdown());
    german.install();

    struct Case {
        double seconds;
        const char* compact;
        const char* spoken;
        const char* wholeHours;
    };
    // A negative interval, a time already past, reads as "now" just as zero does.
    const Case cases[] = {
        {-5, "jetzt", "jetzt", "jetzt"},
        {30, "<1 Min.", "weniger als eine Minute", "<1 Min."},
        {2700, "45 Min.", "45 Min.", "45 Min."},
        {3600, "1 Std.", "1 Std.", "1 Std."},
        {3660, "1 Std. 1 Min.", "1 Std. 1 Min.", "1 Std."},
        {7199, "2 Std.", "2 Std.", "1 Std."},
    };
    for (const auto& testCase : cases) {
        const auto seconds = testCase.seconds;
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::compact), testCase.compact) << seconds;
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::spoken), testCase.spoken) << seconds;
        EXPECT_EQ(Countdown::wholeHours(seconds), testCase.wholeHours) << seconds;
    }
    // Where the compact hours read like the spoken ones, hours and minutes are spelled out;
    // whole hours and intervals under an hour never are.
    EXPECT_EQ(Countdown::spelledOut(7500), Text("2 Std. 5 Min."));
    // 7200 s has no minutes to join to its hours, and 3540 s has no hours, so neither is spelled
    // out even though the two styles read alike in this translation.
    EXPECT_EQ(Countdown::spelledOut(7200), std::nullopt);
    EXPECT_EQ(Countdown::spelledOut(3540), std::nullopt);
    EXPECT_EQ(Countdown::fullMinutes(3540), Text("59 Min."));

    // The fake looks its entries up at each call, so the change takes effect without installing it
    // again. The compact "2 Std." now differs from the spoken "2 Stunden", and the need to spell
    // out 7500 s is gone.
    german.translations["%n hours"] = "%n Stunden";
    EXPECT_EQ(Countdown::spelledOut(7500), std::nullopt);
}

// The shipped catalogues: each language's plural forms by Qt's rules for it, and the locale's
// digits for hours and minutes alike where the language writes them.
TEST(CountdownTest, CataloguesGiveEachLanguageItsPluralFormsAndDigits)
{
    struct Case {
        const char* language;
        double seconds;
        CountdownStyle style;
        const char* expected;
    };
    // The counts are picked by plural form. 7320 s is 2 h 2 min, where Arabic uses its dual and
    // writes no number; 18300 s is 5 h 5 min. In Bosnian 1, 2 and 5 take three different forms, 21
    // goes with 1, and 12 goes with 5 rather than with 2.
    const Case cases[] = {
        {"ar", 7500, CountdownStyle::compact, "\u0662 س \u0665 د"},
        {"ar", 2700, CountdownStyle::compact, "\u0664\u0665 د"},
        {"ar", 7320, CountdownStyle::spoken, "ساعتان ودقيقتان"},
        {"ar", 18300, CountdownStyle::spoken, "\u0665 ساعات و\u0665 دقائق"},
        {"bs", 3660, CountdownStyle::spoken, "1 sat i 1 minuta"},
        {"bs", 7320, CountdownStyle::spoken, "2 sata i 2 minute"},
        {"bs", 18300, CountdownStyle::spoken, "5 sati i 5 minuta"},
        {"bs", 1260, CountdownStyle::spoken, "21 minuta"},
        {"bs", 720, CountdownStyle::spoken, "12 minuta"},
        {"tr", 7500, CountdownStyle::spoken, "2 saat 5 dakika"},
    };
    for (const auto& testCase : cases) {
        LocalizationScope scope(storedLanguage(testCase.language));
        Localization::install();
        // Arabic digits differ by country, so Egypt is fixed to get the Arabic-Indic ones. This
        // has to follow install(), which sets the default locale itself. The string_view compares
        // the text; two const char pointers would compare addresses.
        if (std::string_view(testCase.language) == "ar") {
            QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        }
        EXPECT_EQ(Countdown::string(testCase.seconds, testCase.style), testCase.expected)
            << testCase.language << " " << testCase.seconds;
    }
}

// After a preposition Arabic counts in the genitive, where a count standing alone is nominative:
// "الفجر بعد ساعتين و٧ دقائق", never "بعد ساعتان ٧ دقائق". A lone hour or minute needs no number.
// Bosnian takes the accusative after "za", Albanian the ablative after "pas".
TEST(CountdownTest, ACountAfterInTakesTheFormItsPrepositionAsks)
{
    struct Case {
        const char* language;
        double seconds;
        const char* alone;
        const char* afterIn;
    };
    // Both columns come from the same seconds: 7620 s is 2 h 7 min, 3720 s is 1 h 2 min, 40200 s
    // is 11 h 10 min. Rows with equal columns, such as Turkish, pin down that the place changes
    // nothing there. Bosnian 21 takes the singular, so its accusative shows as "minutu".
    const Case cases[] = {
        {"ar", 7620, "ساعتان و\u0667 دقائق", "ساعتين و\u0667 دقائق"},
        {"ar", 120, "دقيقتان", "دقيقتين"},
        {"ar", 7200, "ساعتان", "ساعتين"},
        {"ar", 3720, "\u0661 ساعة ودقيقتان", "ساعة ودقيقتين"},
        {"ar", 3600, "\u0661 ساعة", "ساعة"},
        {"ar", 60, "\u0661 دقيقة", "دقيقة"},
        {"ar", 11700, "\u0663 ساعات و\u0661\u0665 دقيقة", "\u0663 ساعات و\u0661\u0665 دقيقة"},
        {"ar", 40200, "\u0661\u0661 ساعة و\u0661\u0660 دقائق", "\u0661\u0661 ساعة و\u0661\u0660 دقائق"},
        {"bs", 1260, "21 minuta", "21 minutu"},
        {"bs", 3660, "1 sat i 1 minuta", "1 sat i 1 minutu"},
        {"sq", 7320, "2 orë e 2 minuta", "2 orësh e 2 minutash"},
        {"tr", 7500, "2 saat 5 dakika", "2 saat 5 dakika"},
    };
    for (const auto& testCase : cases) {
        LocalizationScope scope(storedLanguage(testCase.language));
        Localization::install();
        if (std::string_view(testCase.language) == "ar") {
            QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        }
        const double seconds = testCase.seconds;
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::spoken), testCase.alone)
            << testCase.language << " " << seconds;
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::spoken, CountdownPlace::afterIn), testCase.afterIn)
            << testCase.language << " " << seconds;
        // The compact forms are abbreviations, the same wherever they stand.
        EXPECT_EQ(Countdown::string(seconds, CountdownStyle::compact, CountdownPlace::afterIn),
            Countdown::string(seconds, CountdownStyle::compact))
            << testCase.language << " " << seconds;
    }
}
