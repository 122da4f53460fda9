/*
 * Tests how an ear's countdown finds a text that fits. EarCountdown::ladder lists candidate rungs,
 * each a text at a size, choose takes the first one within a width, and line does both and returns
 * the finished text line. The ladders depend on the language, so a test that builds one sets the
 * language and installs the localization first.
 */
#include <gtest/gtest.h>

#include "Design/UiFont.h"
#include "Localization/Localization.h"
#include "Notch/EarCountdown.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace kestrivalon {

// Stands in the namespace of Rung so that GoogleTest finds it by argument-dependent lookup and
// prints readable rungs when ladders differ.
inline void PrintTo(const EarCountdown::Rung& rung, std::ostream* out)
{
    *out << '"' << rung.text.toStdString() << "\" " << rung.size << (rung.mayShrink ? " shrinks" : "");
}

} // namespace kestrivalon

namespace {

using Rung = EarCountdown::Rung;

std::vector<Rung> rungs(const QString& text, std::initializer_list<double> sizes)
{
    std::vector<Rung> result;
    for (const double size : sizes) {
        result.push_back({text, size, false});
    }
    return result;
}

// Only the very last rung of a ladder may shrink, so the flag is set after joining. At least one
// rung is needed, since back() has no meaning on an empty vector.
std::vector<Rung> joined(std::initializer_list<std::vector<Rung>> parts)
{
    std::vector<Rung> result;
    for (const auto& part : parts) {
        result.insert(result.end(), part.begin(), part.end());
    }
    result.back().mayShrink = true;
    return result;
}

} // namespace

TEST(EarCountdownTest, EnglishLaddersAtTheBoundaries)
{
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();
    const auto compact = {14.0, 13.0, 12.0, 11.0, 10.5};
    struct Case {
        double seconds;
        bool isUntil;
        std::vector<Rung> expected;
    };
    // Minutes round up: 3540 seconds are 59 minutes, and 3541 already read "1h". Below one minute
    // the text is "<1m" instead of a rounded 1, and zero reads "now".
    const Case cases[] = {
        {23 * 60, true,
            joined({rungs("in 23 minutes", {14, 13}), rungs("in 23m", compact), rungs("in 23m", {14, 12})})},
        // No spelled-out rung in English: its compact and spoken hours differ.
        {83 * 60, false, joined({rungs("1h 23m", compact), rungs("1h", {14, 12})})},
        {60, false, joined({rungs("1 minute", {14, 13}), rungs("1m", compact), rungs("1m", {14, 12})})},
        {59, false, joined({rungs("<1m", compact), rungs("<1m", {14, 12})})},
        {3540, false, joined({rungs("59 minutes", {14, 13}), rungs("59m", compact), rungs("59m", {14, 12})})},
        {3541, false, joined({rungs("1h", compact), rungs("1h", {14, 12})})},
        {3600, true, joined({rungs("in 1h", compact), rungs("in 1h", {14, 12})})},
        {0, false, joined({rungs("now", compact), rungs("now", {14, 12})})},
    };
    for (const Case& testCase : cases) {
        const auto ladder = EarCountdown::ladder(testCase.seconds, testCase.isUntil);
        EXPECT_EQ(ladder, testCase.expected) << testCase.seconds;
        EXPECT_GE(ladder.size(), 7u);
        EXPECT_LE(ladder.size(), 12u);
    }
}

TEST(EarCountdownTest, ALanguageWhoseHoursReadAlikeGetsTheSpelledOutRung)
{
    LocalizationScope scope(storedLanguage("de"));
    Localization::install();
    // The short and the spoken hours both become "Std.", which is the condition for the extra
    // rungs. They bring the ladder to ten, against seven for the same 83 minutes in English.
    FakeTranslator german({{"%1h", "%1 Std."}, {"%n hours", "%n Std."}, {"%n minutes", "%n Min."},
        {"%1h %2m", "%1 Std. %2 Min."}, {"in %1", "in %1"}});
    german.install();
    const auto ladder = EarCountdown::ladder(83 * 60, true);
    ASSERT_EQ(ladder.size(), 10u);
    EXPECT_EQ(ladder[0], (Rung{"in 1 Std. 23 Min.", 14, false}));
    EXPECT_EQ(ladder[2].size, 12);
    EXPECT_EQ(ladder.back(), (Rung{"in 1 Std.", 12, true}));
}

TEST(EarCountdownTest, TheFirstRungThatFitsIsShownElseTheLast)
{
    const std::vector<Rung> ladder{{"aaaa", 14, false}, {"aaa", 13, false}, {"aa", 12, true}};
    // A made-up width, characters times size, gives 56, 39 and 24. A limit of exactly 39 still
    // takes the second rung, so an equal width fits, and a limit of 1 fits none and falls back to
    // the last.
    const auto width = [](const Rung& rung) { return rung.text.size() * rung.size; };
    EXPECT_EQ(EarCountdown::choose(ladder, width, 100), 0u);
    EXPECT_EQ(EarCountdown::choose(ladder, width, 39), 1u);
    EXPECT_EQ(EarCountdown::choose(ladder, width, 24), 2u);
    EXPECT_EQ(EarCountdown::choose(ladder, width, 1), 2u);
}

TEST(EarCountdownTest, TheLastRungShrinksToThreeQuartersToFit)
{
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();
    const TextLine wide = EarCountdown::line(83 * 60, true, 200);
    EXPECT_EQ(wide.text(), QStringLiteral("in 1h 23m"));
    // Far too narrow for any rung, so the last one, of size 12, is scaled down, and no further
    // than minimumScale allows.
    const TextLine narrowest = EarCountdown::line(83 * 60, true, 20);
    EXPECT_TRUE(narrowest.text().startsWith(QStringLiteral("in")));
    EXPECT_NEAR(UiFont::size(narrowest.font()), 12 * EarCountdown::minimumScale, 0.01);
}
