/*
 * Checks the choices the app's pages make before anything is drawn: which adhkar are listed, which
 * feelings match typed words, and what text and counts the tasbih page shows. Each test hands
 * plain values to static functions and compares what comes back, so no window or app model is
 * built. The filter tests use two kinds of library: small ones made of bare categories where only
 * ids and titles matter, and the shipped content where real entries and their order matter. Most
 * tests run down a table of cases, so a new rule is usually a new row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AppWindow/AdhkarCards.h"
#include "AppWindow/AdhkarFilter.h"
#include "AppWindow/FeelingsChoice.h"
#include "AppWindow/TasbihPageText.h"
#include "Content/SearchText.h"
#include "TestSupport/DevotionalFixtures.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// Categories without verses: enough for the choices that never read the Quran text.
ContentLibrary categories(std::vector<std::string> ids)
{
    std::vector<AdhkarCategory> list;
    for (std::string& id : ids) {
        AdhkarCategory category;
        // The title has to be built before the next line moves the id away; in the other order it
        // would be made from a moved-from string.
        category.title = id + " title";
        category.id = std::move(id);
        list.push_back(std::move(category));
    }
    return ContentLibrary(nullptr, {}, std::move(list), {}, std::nullopt);
}

// Keeps the order and any duplicates, so comparing the result with an expected list checks the
// sequence of the entries and not only which ones are present.
std::vector<std::string> ids(const std::vector<AdhkarEntry>& entries)
{
    std::vector<std::string> result;
    for (const AdhkarEntry& entry : entries) {
        result.push_back(entry.item->id);
    }
    return result;
}

const ContentLibrary& shipped()
{
    // Loaded on the first call and shared by the later ones. The static pointer owns the library
    // until the program ends, which keeps the returned reference valid in every test.
    static const std::shared_ptr<const ContentLibrary> library = devotionalFixtures::shippedLibrary();
    return *library;
}

Feeling feeling(std::string id, std::string title, std::vector<std::string> keywords)
{
    Feeling feeling;
    feeling.id = std::move(id);
    feeling.title = std::move(title);
    feeling.keywords = std::move(keywords);
    return feeling;
}

} // namespace

TEST(AdhkarFilterTest, TheDefaultCategoryFollowsTheCurrentPrayerAndRamadan)
{
    const ContentLibrary all = categories({"morning-evening", "sleep", "ramadan"});
    const ContentLibrary noRamadan = categories({"daily", "morning-evening", "sleep"});
    struct Case {
        const ContentLibrary* library;
        std::optional<PrayerName> prayer;
        bool ramadan;
        const char* category;
    };
    // Ramadan is weighed before the night rule: isha alone gives "sleep", but isha in Ramadan
    // gives "ramadan". Fajr in Ramadan stays with "morning-evening", so the month by itself is not
    // enough. Having no current prayer counts as an ordinary day hour.
    const Case cases[] = {
        {&all, PrayerName::isha, false, "sleep"},
        {&all, PrayerName::maghrib, false, "morning-evening"},
        {&all, std::nullopt, false, "morning-evening"},
        {&all, PrayerName::fajr, false, "morning-evening"},
        {&all, PrayerName::maghrib, true, "ramadan"},
        {&all, PrayerName::isha, true, "ramadan"},
        {&all, PrayerName::fajr, true, "morning-evening"},
        // The wanted category is missing: the first one, not the next rule's.
        {&noRamadan, PrayerName::isha, true, "daily"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(AdhkarFilter::defaultCategory(*testCase.library, testCase.prayer, testCase.ramadan),
            testCase.category);
    }
    // With no categories there is no first one to fall back on, and the answer is an empty id.
    EXPECT_EQ(AdhkarFilter::defaultCategory(categories({}), PrayerName::isha, false), "");
}

TEST(AdhkarFilterTest, TheFavouritesChipLeadsOnlyWhileThereAreFavourites)
{
    const ContentLibrary library = categories({"a", "b"});
    std::vector<std::string> without;
    for (const auto& chip : AdhkarFilter::chips(library, false)) {
        without.push_back(chip.id);
    }
    EXPECT_EQ(without, (std::vector<std::string>{"a", "b"}));
    // The chip's id "favourites" is also the selection that makes filteredEntries list the
    // favourites, so the two must stay the same.
    EXPECT_EQ(AdhkarFilter::chips(library, true).front(),
        (AdhkarFilter::Chip{"favourites", QStringLiteral("Favourites")}));
}

TEST(AdhkarFilterTest, ListsTheSelectionOrTheFavouritesOrWhatASearchFinds)
{
    const ContentLibrary& library = shipped();
    const std::set<std::string> favourites{"sleep-aslamtu", "morning-evening-tahlil"};
    struct Case {
        const char* name;
        QString query;
        std::string selection;
        std::vector<std::string> expected;
    };
    // A query with words in it searches the whole library and sets the selection aside: "PRESCRIB"
    // finds a Ramadan entry although "sleep" is selected. The selection decides only when the
    // query is empty or blank.
    const Case cases[] = {
        {"a category", QString(), "ramadan",
            {"ramadan-fasting-verses", "ramadan-allah-is-near", "ramadan-al-qadr", "ramadan-laylat-al-qadr-dua",
                "ramadan-iftar", "ramadan-suhoor"}},
        {"blanks are no search", QStringLiteral("  \n "), "ramadan",
            {"ramadan-fasting-verses", "ramadan-allah-is-near", "ramadan-al-qadr", "ramadan-laylat-al-qadr-dua",
                "ramadan-iftar", "ramadan-suhoor"}},
        {"favourites in file order", QString(), "favourites", {"morning-evening-tahlil", "sleep-aslamtu"}},
        {"a selection that matches nothing", QString(), "gone", {}},
        {"a word of a translation, in capitals and cut short", QStringLiteral("PRESCRIB"), "sleep",
            {"ramadan-fasting-verses"}},
        {"two words must both occur", QStringLiteral("refuge grief"), "sleep", {"daily-worry-and-grief"}},
        {"the Arabic of a hadith, without its marks", QStringLiteral("انت ربي"), "sleep",
            {"morning-evening-sayyid-al-istighfar"}},
        {"never the Arabic of the Quran", QStringLiteral("كرسيه"), "sleep", {}},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(ids(AdhkarFilter::filteredEntries(library, testCase.query, testCase.selection, favourites)),
            testCase.expected)
            << testCase.name;
    }
    // A query that folds to no words searches with none: everything is listed.
    EXPECT_EQ(AdhkarFilter::filteredEntries(library, QStringLiteral("?!"), "sleep", {}).size(),
        AdhkarFilter::allEntries(library).size());
}

TEST(AdhkarFilterTest, TheInformationLineGoesWithDuasKnownByTheirHadith)
{
    const ContentLibrary& library = shipped();
    const auto sleep = AdhkarFilter::filteredEntries(library, {}, "sleep", {});
    EXPECT_TRUE(AdhkarFilter::hasLinkEntries(sleep));
    // Relies on the shipped order, in which the first three sleep entries are Quran passages; the
    // library must keep at least three there, or the iterator runs past the end.
    const std::vector<AdhkarEntry> quranOnly(sleep.begin(), sleep.begin() + 3);
    EXPECT_FALSE(AdhkarFilter::hasLinkEntries(quranOnly));
}

TEST(FeelingsChoiceTest, TypedWordsFindAtMostTheBestThreeAndTitlesCount)
{
    const std::vector<Feeling> feelings{
        feeling("sad", "Sad", {"sad", "down"}),
        feeling("anxious", "Anxious", {"worried", "sad"}),
        feeling("lonely", "Lonely", {"alone", "sad"}),
        feeling("tired", "Tired", {"sad", "exhausted"}),
        feeling("grateful", "Grateful", {"thankful"}),
    };
    const auto matchIDs = [&](const char* typed) {
        std::vector<std::string> result;
        for (const Feeling* match : FeelingsChoice::matches(QString::fromUtf8(typed), feelings, "en")) {
            result.push_back(match->id);
        }
        return result;
    };
    // "anxious" leads because it matches both "sad" and "worried", while the others match one
    // word. "tired" has the keyword "sad" too, but it would be the fourth result and is cut off.
    EXPECT_EQ(matchIDs("  sad and worried \n"), (std::vector<std::string>{"anxious", "sad", "lonely"}));
    // The word is not among this feeling's keywords, which hold only "thankful", so the match can
    // come only from its title.
    EXPECT_EQ(matchIDs("grateful"), std::vector<std::string>{"grateful"});
    EXPECT_TRUE(matchIDs("xyzzy").empty());
    // Length is judged after trimming: "sa" is too short to search or to show the closest
    // feelings, and "sad" is enough.
    EXPECT_TRUE(matchIDs(" sa ").empty());
    EXPECT_FALSE(FeelingsChoice::showsClosest(QStringLiteral("  sa \n")));
    EXPECT_TRUE(FeelingsChoice::showsClosest(QStringLiteral(" sad ")));
}

TEST(FeelingsChoiceTest, PassagesMoveWithinTheSetOnly)
{
    struct Case {
        int index;
        int count;
        int shown;
    };
    // An index past the end lands on the last passage, so 9 of 7 shows 6, and a negative one lands
    // on 0. An empty set also gives 0, although there is no passage at that position.
    for (const Case& testCase : {Case{0, 7, 0}, Case{9, 7, 6}, Case{3, 0, 0}, Case{-2, 3, 0}}) {
        EXPECT_EQ(FeelingsChoice::shownPosition(testCase.index, testCase.count), testCase.shown);
    }
    // The first argument is the position to move to, not the current one: with seven passages 6 is
    // the last allowed and 7 is already outside.
    EXPECT_TRUE(FeelingsChoice::canMove(6, 7));
    EXPECT_FALSE(FeelingsChoice::canMove(7, 7));
    EXPECT_FALSE(FeelingsChoice::canMove(-1, 7));
    EXPECT_FALSE(FeelingsChoice::canMove(0, 0));
    EXPECT_EQ(FeelingsChoice::direction(0, 1), 1);
    EXPECT_EQ(FeelingsChoice::direction(3, 1), -1);
    const std::vector<Feeling> feelings{feeling("a", "A", {}), feeling("a", "Second A", {})};
    // Two feelings share the id "a", and the first wins. Comparing addresses proves that the
    // result points into the caller's vector, which must therefore outlive it.
    EXPECT_EQ(FeelingsChoice::chosen(feelings, "a"), &feelings[0]);
    EXPECT_EQ(FeelingsChoice::chosen(feelings, ""), nullptr);
    EXPECT_EQ(FeelingsChoice::titleKeywords(feelings).at("a"), std::vector<std::string>{"A"});
}

TEST(TasbihPageTextTest, ATypedCountIsClampedHoweverLargeAndNeverWraps)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> count;
    };
    // Whole numbers are held between 1 and 10000. 9223372036854775808 is one more than a signed
    // 64-bit integer can hold, yet it is clamped by its sign and not rejected or wrapped. Digits
    // of other scripts count, so the Arabic-Indic pair reads as 12. Text that is no plain number,
    // including one with a thousands comma, gives no count.
    const Case cases[] = {
        {"100", 100},
        {" 33 ", 33},
        {"0", 1},
        {"-5", 1},
        {"20000", 10000},
        {"9223372036854775808", 10000},
        {"99999999999999999999999999999", 10000},
        {"-99999999999999999999999999999", 1},
        {"\u0661\u0662", 12},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,000", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(TasbihPageText::parseCount(QString::fromUtf8(testCase.text)), testCase.count) << testCase.text;
    }
    EXPECT_EQ(TasbihPageText::presetCount(100), 100);
    // 50 is within the range a typed count may have, but it is not one of the presets, so there is
    // none to report.
    EXPECT_EQ(TasbihPageText::presetCount(50), std::nullopt);
}

TEST(TasbihPageTextTest, TheHintsNameTheShortcutOnlyWhenThereIsOneThatWorks)
{
    const QString plain = QStringLiteral("Click the circle or press Space to count");
    struct Case {
        TasbihShortcut shortcut;
        std::optional<HotKeyError> error;
        QString hint;
        std::optional<QString> presetsLine;
    };
    // The shortcut is named only if it is not off and registered without an error. Otherwise the
    // hint falls back to the plain sentence and the presets line is absent, not empty.
    const Case cases[] = {
        {TasbihShortcut::off, std::nullopt, plain, std::nullopt},
        {TasbihShortcut::controlOptionCommandT, std::nullopt, plain + QStringLiteral(" · Ctrl+Alt+Super+T in any app"),
            QStringLiteral("Press Ctrl+Alt+Super+T in any app to count.")},
        {TasbihShortcut::controlOptionT, HotKeyError::unavailable, plain, std::nullopt},
        {TasbihShortcut::controlOptionT, HotKeyError::taken, plain, std::nullopt},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(rawValue(row.shortcut));
        EXPECT_EQ(TasbihPageText::countHint(row.shortcut, row.error), row.hint);
        EXPECT_EQ(TasbihPageText::presetsShortcutLine(row.shortcut, row.error), row.presetsLine);
    }
}

TEST(AdhkarCardTextTest, LongPassagesFoldToFourVersesAndReferencesJoinByUse)
{
    // Six verses are shown whole and seven fold to four, so a fold hides at least three verses.
    // Expanding shows the full count.
    const std::tuple<std::size_t, bool, std::size_t> cases[] = {
        {6, false, 6}, {7, false, 4}, {7, true, 7}, {0, false, 0}, {12, false, 4}};
    for (const auto& [count, expanded, shown] : cases) {
        EXPECT_EQ(AdhkarCardText::shownVerses(count, expanded), shown) << count << expanded;
    }
    const std::vector<VerseRange> refs{*VerseRange::parse("2:255"), *VerseRange::parse("2:285-286")};
    EXPECT_EQ(AdhkarCardText::referenceLine(refs), QStringLiteral("Quran 2:255 · 2:285-286"));
    EXPECT_EQ(AdhkarCardText::copiedReference(refs), QStringLiteral("Quran 2:255, 2:285-286"));
}
