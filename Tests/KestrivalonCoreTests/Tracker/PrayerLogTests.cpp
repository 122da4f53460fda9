/*
 * Checks how a log of prayer answers is kept, written to JSON, read back and merged with another
 * log. Most of these tests compare two routes to one result: the JSON document against the text
 * written or read directly, or a merge against a log built by hand. The read and outcome helpers
 * send the same text through both readers, so a change to one reader that the other lacks shows up
 * as a mismatch. Logs are compared as whole values, which also catches stray days or answers that
 * a single lookup would miss.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CorePrinters.h"
#include "DecodingExpectations.h"
#include "Tracker/PrayerLog.h"

using namespace kestrivalon;

namespace kestrivalon {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to sit in the
// namespace of the types they print.
inline void PrintTo(PrayerAnswer answer, std::ostream* out)
{
    *out << rawValue(answer);
}

// A failed comparison of two logs prints their JSON, which shows the differing day and prayer
// directly.
inline void PrintTo(const PrayerLog& log, std::ostream* out)
{
    *out << log.toJson().dump();
}

} // namespace kestrivalon

namespace {

// JSON texts below spell this date out as 2025, 3, 7 and are then queried through this constant,
// so the two must change together.
const LocalDay day{2025, 3, 7};

// The instant is the same in each event, so only the prayer and the day tell two events apart.
PrayerEvent event(PrayerName prayer, LocalDay on = day)
{
    return PrayerEvent{prayer, Date(0), on};
}

// Read as a document and, a day at a time, as text: both must give the same log.
PrayerLog read(const std::string& text)
{
    // The document reader runs first: if it throws, the exception leaves here and the text reader
    // is not tried. Tests of bad input that need both readers therefore go through outcome
    // instead.
    PrayerLog log = PrayerLog::fromJson(json::parse(text));
    // A mismatch is reported without stopping, and the caller still gets the document reader's
    // log.
    EXPECT_EQ(PrayerLog::fromJsonText(text), log) << text;
    return log;
}

// What reading gives: the log written out, or the fault with where it sits.
std::string outcome(const std::function<PrayerLog()>& reading)
{
    // Turning a fault into text lets two readers be compared by path and description with a plain
    // string comparison. Only DecodingError is turned into text; another exception type passes
    // through and fails the test.
    try {
        return reading().toJson().dump();
    } catch (const DecodingError& error) {
        return "fails at " + error.codingPath() + ": " + error.description();
    }
}

} // namespace

TEST(PrayerAnswerTest, RawValuesAndWhatCountsAsPrayed)
{
    EXPECT_EQ(allCases<PrayerAnswer>().size(), 5u);
    EXPECT_EQ(fromRawValue<PrayerAnswer>("madeUp"), PrayerAnswer::madeUp);
    // Raw values are matched with case, so a capital first letter is no answer at all rather than
    // a near match.
    EXPECT_EQ(fromRawValue<PrayerAnswer>("MadeUp"), std::nullopt);
    EXPECT_TRUE(countsAsPrayed(PrayerAnswer::prayed));
    EXPECT_TRUE(countsAsPrayed(PrayerAnswer::late));
    EXPECT_TRUE(countsAsPrayed(PrayerAnswer::madeUp));
    EXPECT_FALSE(countsAsPrayed(PrayerAnswer::notPrayed));
    EXPECT_FALSE(countsAsPrayed(PrayerAnswer::excused));
}

TEST(PrayerLogTest, RecordingReplacesAndClearingRemovesTheDay)
{
    PrayerLog log;
    EXPECT_TRUE(log.record(PrayerAnswer::notPrayed, event(PrayerName::asr)));
    EXPECT_TRUE(log.record(PrayerAnswer::prayed, event(PrayerName::asr)));
    // The return value tells whether the log changed, not whether an answer is present.
    EXPECT_FALSE(log.record(PrayerAnswer::prayed, event(PrayerName::asr))) << "the same answer changes nothing";
    EXPECT_EQ(log.answer(event(PrayerName::asr)), PrayerAnswer::prayed);
    EXPECT_TRUE(log.isPrayed(event(PrayerName::asr)));

    // Excused is an answer but does not count as prayed; setting madeUp on the same prayer and day
    // then replaces it, so isha turns from not prayed to prayed.
    log.set(PrayerAnswer::excused, PrayerName::isha, day);
    EXPECT_FALSE(log.isPrayed(event(PrayerName::isha)));
    log.set(PrayerAnswer::madeUp, PrayerName::isha, day);
    EXPECT_TRUE(log.isPrayed(event(PrayerName::isha)));
    EXPECT_FALSE(log.isPrayed(event(PrayerName::fajr)));
    EXPECT_EQ(log.prayers(day, PrayerAnswer::madeUp), std::set{PrayerName::isha});
    EXPECT_TRUE(log.prayers(day.adding(1), PrayerAnswer::madeUp).empty());

    // Clearing an answer that was not there must report no change, both on a day that has other
    // answers and on a day the log does not know. The copy shows that neither call leaves a trace.
    const PrayerLog before = log;
    EXPECT_FALSE(log.set(std::nullopt, PrayerName::fajr, day));
    EXPECT_FALSE(log.set(std::nullopt, PrayerName::fajr, day.adding(1)));
    EXPECT_EQ(log, before);

    // Asr and isha are the only answers left. Once both are cleared the day itself has to go, or
    // the log would differ from a new one and write an element with nothing in it.
    EXPECT_TRUE(log.set(std::nullopt, PrayerName::asr, day));
    log.set(std::nullopt, PrayerName::isha, day);
    EXPECT_TRUE(log.days().empty());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(log, PrayerLog{});
    EXPECT_EQ(log.toJson().dump(), R"({"days":[]})");
}

TEST(PrayerLogTest, SunriseIsNeverAnswered)
{
    PrayerLog log;
    // Both ways of adding an answer drop sunrise without an error, and neither may leave an empty
    // day behind.
    log.record(PrayerAnswer::prayed, event(PrayerName::sunrise));
    log.set(PrayerAnswer::late, PrayerName::sunrise, day);
    EXPECT_EQ(log, PrayerLog{});
    EXPECT_EQ(log.answer(PrayerName::sunrise, day), std::nullopt);
}

TEST(PrayerLogTest, WritesTheStoredFormExactlyAndReadsItBack)
{
    PrayerLog log;
    // Answered out of calendar order and out of prayer order.
    log.record(PrayerAnswer::excused, event(PrayerName::isha, {2025, 1, 1}));
    log.record(PrayerAnswer::prayed, event(PrayerName::maghrib, {2025, 1, 1}));
    log.record(PrayerAnswer::late, event(PrayerName::fajr, {2025, 1, 1}));
    log.record(PrayerAnswer::prayed, event(PrayerName::dhuhr, {2025, 1, 1}));
    log.record(PrayerAnswer::notPrayed, event(PrayerName::asr, {2024, 12, 31}));
    log.record(PrayerAnswer::madeUp, event(PrayerName::fajr, {2025, 10, 1}));
    log.record(PrayerAnswer::madeUp, event(PrayerName::asr, {2025, 10, 1}));

    // The text is compared character by character, so order matters: days by date, prayers within
    // a list in prayer order, and late before excused. The "prayers" list is written even when
    // empty, as on 31 December 2024, while a list of another kind appears only when it has
    // entries.
    const std::string expected = R"({"days":[)"
        R"({"day":{"year":2024,"month":12,"day":31},"prayers":[],"notPrayed":["asr"]},)"
        R"({"day":{"year":2025,"month":1,"day":1},"prayers":["dhuhr","maghrib"],"late":["fajr"],"excused":["isha"]},)"
        R"({"day":{"year":2025,"month":10,"day":1},"prayers":[],"madeUp":["fajr","asr"]}]})";
    const std::string written = log.toJson().dump();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(log.days(), (std::vector<LocalDay>{{2024, 12, 31}, {2025, 1, 1}, {2025, 10, 1}}));

    // Reading must give an equal log, and writing that log again must give the same characters.
    EXPECT_EQ(read(written), log);
    EXPECT_EQ(read(written).toJson().dump(), expected);
}

TEST(PrayerLogTest, TheDirectTextIsExactlyWhatTheDocumentWrites)
{
    // Entries are applied through set in the order given, so a later entry for the same day and
    // prayer would replace an earlier one.
    const auto logOf = [](std::initializer_list<std::tuple<LocalDay, PrayerName, PrayerAnswer>> answers) {
        PrayerLog log;
        for (const auto& [on, prayer, answer] : answers) {
            log.set(answer, prayer, on);
        }
        return log;
    };
    PrayerLog everyKindEveryDay;
    for (int offset = 0; offset < 40; ++offset) {
        for (std::size_t index = 0; index < prayers.size(); ++index) {
            // The answer kind moves one place on each day: index 4 has kind 4 on day 0 and (4 + 1)
            // % 5 = 0 on day 1. Within five days each place has held all five kinds. The 40 days
            // run from 20 December 2023 to 28 January 2024.
            const auto answer = allCases<PrayerAnswer>()[(index + static_cast<std::size_t>(offset)) % 5];
            everyKindEveryDay.set(answer, prayers[index], LocalDay{2023, 12, 20}.adding(offset));
        }
    }
    // The last case is no real date: year -12, month 0 and day 123456 check that the direct writer
    // prints the numbers as the document does, whatever their sign or length.
    const std::vector<std::pair<const char*, PrayerLog>> cases{
        {"empty", PrayerLog{}},
        {"one day, one prayer", logOf({{{2025, 3, 7}, PrayerName::fajr, PrayerAnswer::prayed}})},
        {"one day without a prayed one", logOf({{{2025, 3, 7}, PrayerName::isha, PrayerAnswer::notPrayed}})},
        {"gaps of days and years",
            logOf({{{1999, 1, 1}, PrayerName::asr, PrayerAnswer::late},
                {{2025, 12, 31}, PrayerName::dhuhr, PrayerAnswer::prayed},
                {{2026, 1, 1}, PrayerName::maghrib, PrayerAnswer::madeUp},
                {{2100, 7, 15}, PrayerName::fajr, PrayerAnswer::excused}})},
        {"every answer kind in one day",
            logOf({{{2025, 3, 7}, PrayerName::isha, PrayerAnswer::prayed},
                {{2025, 3, 7}, PrayerName::fajr, PrayerAnswer::notPrayed},
                {{2025, 3, 7}, PrayerName::dhuhr, PrayerAnswer::late},
                {{2025, 3, 7}, PrayerName::asr, PrayerAnswer::madeUp},
                {{2025, 3, 7}, PrayerName::maghrib, PrayerAnswer::excused}})},
        {"every kind in every place, 40 days across a new year", everyKindEveryDay},
        {"numbers of any sign and size", logOf({{{-12, 0, 123456}, PrayerName::asr, PrayerAnswer::prayed}})},
    };
    for (const auto& [what, log] : cases) {
        EXPECT_EQ(log.toJsonText(), log.toJson().dump()) << what;
    }
}

TEST(PrayerLogTest, ReadingKeepsTheAnswerThatCountsMost)
{
    // The lists field holds only the members that follow "day"; the loop below puts them into a
    // complete document.
    struct Case {
        const char* lists;
        std::optional<PrayerAnswer> dhuhr;
    };
    // The first three cases put one prayer in two lists and show the ranking: prayed beats
    // notPrayed, late beats madeUp, excused beats notPrayed, wherever the lists stand in the text.
    // A null notPrayed list reads like a missing one, and an unknown key is ignored.
    const Case cases[] = {
        {R"("prayers":["dhuhr"],"notPrayed":["dhuhr"])", PrayerAnswer::prayed},
        {R"("prayers":[],"madeUp":["dhuhr"],"late":["dhuhr"])", PrayerAnswer::late},
        {R"("prayers":[],"notPrayed":["dhuhr"],"excused":["dhuhr"])", PrayerAnswer::excused},
        {R"("prayers":["dhuhr"],"notPrayed":null)", PrayerAnswer::prayed},
        {R"("prayers":["sunrise","dhuhr"],"other":1)", PrayerAnswer::prayed},
        {R"("prayers":[])", std::nullopt},
    };
    for (const auto& [lists, dhuhr] : cases) {
        const PrayerLog log = read(R"({"days":[{"day":{"year":2025,"month":3,"day":7},)" + std::string(lists) + "}]}");
        EXPECT_EQ(log.answer(PrayerName::dhuhr, day), dhuhr) << lists;
        // Sunrise in a stored list is skipped on reading, and the dhuhr beside it is still kept.
        EXPECT_EQ(log.answer(PrayerName::sunrise, day), std::nullopt) << lists;
    }

    // The same day in two elements: a weaker answer in the later one does not replace a stronger one.
    const PrayerLog twice = read(R"({"days":[)"
                                 R"({"day":{"year":2025,"month":3,"day":7},"prayers":[],"late":["asr"]},)"
                                 R"({"day":{"year":2025,"month":3,"day":7},"prayers":["fajr"],"excused":["asr"]}]})");
    EXPECT_EQ(twice.answer(PrayerName::asr, day), PrayerAnswer::late);
    // The two elements are merged prayer by prayer: fajr comes in from the second one although its
    // answer for asr loses.
    EXPECT_EQ(twice.answer(PrayerName::fajr, day), PrayerAnswer::prayed);

    const PrayerLog onlySunrise
        = read(R"({"days":[{"day":{"year":2025,"month":3,"day":7},"prayers":["sunrise"],"late":["sunrise"]}]})");
    // With its sunrise entries skipped the day has no answers left, so it must not appear in the
    // log.
    EXPECT_TRUE(onlySunrise.days().empty());
}

TEST(PrayerLogTest, AnUnreadableRecordFailsAsAWhole)
{
    struct Case {
        const char* text;
        const char* codingPath;
    };
    const std::string good = R"({"day":{"year":2025,"month":3,"day":7},"prayers":["fajr"]})";
    // A missing key is reported at the object that should hold it, a wrong value at the value
    // itself: without "prayers" the path is days[0], with a null one it is days[0].prayers.
    const Case cases[] = {
        {R"({})", "<root>"},
        {R"({"days":{}})", "days"},
        {R"({"days":[{"day":{"year":2025,"month":3,"day":7}}]})", "days[0]"},
        {R"({"days":[{"day":{"year":2025,"month":3,"day":7},"prayers":null}]})", "days[0].prayers"},
        {R"({"days":[{"prayers":[]}]})", "days[0]"},
        {R"({"days":[{"day":{"year":2025,"month":3},"prayers":[]}]})", "days[0].day"},
        {R"({"days":[{"day":{"year":2025.5,"month":3,"day":7},"prayers":[]}]})", "days[0].day.year"},
        {R"({"days":[{"day":{"year":2025,"month":3,"day":7},"prayers":["Fajr"]}]})", "days[0].prayers[0]"},
        {R"({"days":[{"day":{"year":2025,"month":3,"day":7},"prayers":[],"late":"fajr"}]})", "days[0].late"},
        {R"({"days":[["fajr"]]})", "days[0]"},
    };
    for (const auto& [text, codingPath] : cases) {
        expectDecodingFailsAt<PrayerLog>(text, codingPath);
        // The path alone could agree by chance, so the two readers must also give the same
        // description.
        EXPECT_EQ(outcome([&] { return PrayerLog::fromJsonText(text); }),
            outcome([&] { return PrayerLog::fromJson(json::parse(text)); }));
    }

    // A readable day before a broken one is not kept either.
    const std::string goodThenBad = R"({"days":[)" + good + R"(,{"day":{"year":2025,"month":3,"day":8},"prayers":["isha","Isha"]}]})";
    // The bad name follows a good one in the same list and a good day before it, and neither may
    // survive as a partial log.
    EXPECT_THROW(read(goodThenBad), DecodingError);
}

TEST(PrayerLogTest, ReadingTheTextADayAtATimeGivesWhatReadingTheDocumentGives)
{
    const std::string good = R"({"day":{"year":2025,"month":3,"day":7},"prayers":["fajr"],"late":["asr"]})";
    const std::string other = R"({"day":{"year":2025,"month":3,"day":8},"prayers":["isha"]})";
    // A reader that goes day by day has already taken the good day when it meets a later fault, a
    // second "days" key or trailing text. Its result must still be what the whole document gives.
    const std::string texts[] = {
        // Forms written by hand or by another version, read whole.
        " {\n \"days\" : [ " + good + " , " + other + " ] } \n",
        R"({"days":[)" + good + R"(],"days":[)" + other + "]}",
        R"({"other":1,"days":[)" + good + "]}",
        R"({"days":[)" + good + R"(],"other":{"a":[1,2]}})",
        R"({"days":[)" + other + "," + good + "]}",
        R"({"days":[]})",
        // Faults, some after readable days.
        R"({"days":[)" + good + ",",
        R"({"days":[)" + good + "]} trailing",
        R"({"days":[)" + good + ",1]}",
        R"({"days":[)" + good + ",null]}",
        R"({"days":[)" + good + R"(,{"day":{"year":2025,"month":3,"day":8},"prayers":["Isha"]}]})",
        R"({"days":[)" + good + R"(,{"day":)" + std::string(300, '[') + std::string(300, ']') + "}]}",
        R"({"days":)" + std::string(300, '[') + std::string(300, ']') + "}",
        R"({"days":null})",
        R"({})",
        "[]",
        "",
    };
    for (const std::string& text : texts) {
        // The parse call sits inside the function passed to outcome, so a syntax fault is compared
        // in the same way as a wrong value.
        EXPECT_EQ(outcome([&] { return PrayerLog::fromJsonText(text); }),
            outcome([&] { return PrayerLog::fromJson(json::parse(text)); }))
            << text;
    }
}

TEST(PrayerLogTest, ChangesFromABasePutOnTopOfAnotherLogKeepBothWritersMarks)
{
    using Answer = std::optional<PrayerAnswer>;
    constexpr Answer none = std::nullopt;
    // With none this clears a prayer that was never answered, which gives an empty log.
    const auto logOf = [](Answer answer) {
        PrayerLog log;
        log.set(answer, PrayerName::fajr, day);
        return log;
    };
    struct Case {
        const char* name;
        Answer base;
        Answer mine;
        Answer theirs;
        Answer expected;
    };
    // Where one side still equals the base, the other side's value stands: base late, mine none,
    // theirs late gives none. Where both differ from the base, the ranking decides, and a cleared
    // answer ranks below a given one: base prayed, mine none, theirs late gives late.
    const Case cases[] = {
        {"left as it was here", PrayerAnswer::late, PrayerAnswer::late, PrayerAnswer::prayed, PrayerAnswer::prayed},
        {"cleared there", PrayerAnswer::late, PrayerAnswer::late, none, none},
        {"answered here only", none, PrayerAnswer::madeUp, none, PrayerAnswer::madeUp},
        {"cleared here only", PrayerAnswer::late, none, PrayerAnswer::late, none},
        {"the same answer in both", none, PrayerAnswer::excused, PrayerAnswer::excused, PrayerAnswer::excused},
        // Both changed it: the answer that counts most, whichever came last.
        {"not prayed here, prayed there", none, PrayerAnswer::notPrayed, PrayerAnswer::prayed, PrayerAnswer::prayed},
        {"prayed here, not prayed there", none, PrayerAnswer::prayed, PrayerAnswer::notPrayed, PrayerAnswer::prayed},
        {"cleared here, changed there", PrayerAnswer::prayed, none, PrayerAnswer::late, PrayerAnswer::late},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(logOf(testCase.mine).onTopOf(logOf(testCase.base), logOf(testCase.theirs)), logOf(testCase.expected));
    }

    // Over many days: the other log's days that this one left alone stay as they are.
    PrayerLog base;
    base.set(PrayerAnswer::prayed, PrayerName::fajr, day);
    base.set(PrayerAnswer::prayed, PrayerName::isha, day.adding(-3));
    // Both logs start as copies of the base, so each difference from it is one writer's own
    // change.
    PrayerLog mine = base;
    mine.set(PrayerAnswer::late, PrayerName::asr, day);
    mine.set(std::nullopt, PrayerName::isha, day.adding(-3));
    mine.set(PrayerAnswer::madeUp, PrayerName::dhuhr, day.adding(2));
    PrayerLog theirs = base;
    theirs.set(PrayerAnswer::notPrayed, PrayerName::maghrib, day);
    theirs.set(PrayerAnswer::excused, PrayerName::fajr, day.adding(-9));
    // The expected log is theirs with the three changes of mine replayed, so their maghrib and
    // their day nine days earlier must come through untouched.
    PrayerLog expected = theirs;
    expected.set(PrayerAnswer::late, PrayerName::asr, day);
    expected.set(std::nullopt, PrayerName::isha, day.adding(-3));
    expected.set(PrayerAnswer::madeUp, PrayerName::dhuhr, day.adding(2));
    EXPECT_EQ(mine.onTopOf(base, theirs), expected);
    // The day three days earlier held only isha. Clearing that removes the day, which leaves 26
    // February, 7 March and 9 March.
    EXPECT_EQ(expected.days(), (std::vector<LocalDay>{day.adding(-9), day, day.adding(2)})) << "no day left empty";
}
