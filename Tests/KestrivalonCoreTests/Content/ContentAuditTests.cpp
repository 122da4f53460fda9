/*
 * Runs the content audit over a library that has already loaded and compares its messages word for
 * word. Loading refuses what it cannot decode, while the audit lists breaches of rules in content
 * that did decode. Sound content sets the baseline, a set of faulty fixtures covers the messages,
 * and a library built in memory isolates the check for blank Arabic. Missing reviews are returned
 * by a call of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Content/ContentAudit.h"
#include "Content/ContentTestSupport.h"

using namespace kestrivalon;
using namespace kestrivalon::testing;

TEST(ContentAuditTest, SoundContentHasNoProblems)
{
    const ContentFolder folder;
    const auto library = ContentLibrary::load(folder.path(), "en");
    ASSERT_TRUE(library) << library.error().description();
    EXPECT_EQ(ContentAudit::problems(*library), std::vector<std::string>{});
    EXPECT_EQ(ContentAudit::unreviewed(*library), std::vector<std::string>{});
}

TEST(ContentAuditTest, ReportsEveryBreachInContentOrder)
{
    const ContentFolder folder;
    // The fixtures have to be in the folder before load() runs, as the library is built from the
    // files at that point.
    folder.useFixture("Audit/sources.json", "sources.json");
    folder.useFixture("Audit/feelings.json", "feelings.json");
    folder.useFixture("Audit/adhkar.json", "adhkar.json");
    // Rules that loading leaves to the audit: the content loads.
    const auto library = ContentLibrary::load(folder.path(), "ar");
    ASSERT_TRUE(library) << library.error().description();

    // Vectors compare in order, so a message that moves fails the test as well as one that
    // changes. The sources come last. Surah 2 has 286 verses, which is why 2:287, 2:290 and 2:300
    // are reported.
    const std::vector<std::string> expected{
        "calm: 4 passages; F6.2 wants 5 to 10",
        "c4: 2:290 is not in the Quran text",
        "calm-dua: a dua needs a verse or a linked hadith",
        "calm-dua: Sahih Muslim 12 has no link",
        "Duplicate id feeling.calm",
        "calm: missing title or heading",
        "verse-dua: 2:300 is not in the Quran text",
        // The feeling "morning" and the category "morning" live under different prefixes.
        "Duplicate id shared",
        "shared: repeat must be at least 1",
        "shared: 2:287 is not in the Quran text",
        "shared: empty Arabic",
        "shared: Quran items take their Arabic from the Quran text",
        "shared: hadith Arabic needs its linked hadith",
        "link-without-url: Sunan Abi Dawud has no link",
        "link-without-url: a Sunnah dua needs a linked hadith",
        "tasbih-without-url: Sahih Muslim 597 has no link",
        "tasbih-unknown: unknown tasbih preset morningPreset",
        "tasbih-unknown: a dhikr needs its hadith source",
        "empty: no items",
        "sources.json: missing english_saheeh",
        "sources.json: two translations for pt",
        "sources.json: portuguese_second needs its translator and version",
        "sources.json: no_language has no language",
        "sources.json: arabic_tafsir_test needs its translator and version",
        "sources.json: no English translation to fall back on",
    };
    EXPECT_EQ(ContentAudit::problems(*library), expected);
    // "c2" has no message in the list above: a missing review alone is not a problem.
    EXPECT_EQ(ContentAudit::unreviewed(*library), (std::vector<std::string>{"c2", "calm-dua", "link-without-url"}));
}

TEST(ContentAuditTest, ArabicOfUnicodeBlanksAndLineEndsIsEmpty)
{
    const ContentFolder folder;
    const auto sound = ContentLibrary::load(folder.path(), "en");
    ASSERT_TRUE(sound) << sound.error().description();
    const AdhkarItem& dua = sound->adhkar().at(0).items.at(2);
    // The loop below writes through this optional, so an item without Arabic must stop the test
    // here.
    ASSERT_TRUE(dua.arabic);

    struct Case {
        const char* text;
        bool empty;
    };
    const std::vector<Case> cases{
        {" \n\t\r ", true},
        // No-break space, ideographic space, line and paragraph separators, next line.
        {"\u00A0\u3000\u2028\u2029\u0085", true},
        {"\u00A0اللَّهُمَّ\u2028", false},
    };
    // The loaded library outlives every library below, which borrow its Quran text.
    const std::shared_ptr<const QuranText> quran(std::shared_ptr<const void>{}, &sound->quran());
    for (const auto& testCase : cases) {
        // A fresh copy for each case, so only the Arabic text differs from the sound item.
        AdhkarItem item = dua;
        item.arabic->text = testCase.text;
        // The pointer to the Quran text owns nothing, so destroying this library at the end of
        // each turn leaves the text alone.
        const ContentLibrary library(quran, {},
            {AdhkarCategory{"morning", "Morning", "sunrise", {item}}}, sound->sources(), sound->translation());
        const auto problems = ContentAudit::problems(library);
        // Only this one message is searched for, since so small a library may break other rules
        // too.
        const bool reported = std::ranges::find(problems, item.id + ": empty Arabic") != problems.end();
        EXPECT_EQ(reported, testCase.empty) << testCase.text;
    }
}
