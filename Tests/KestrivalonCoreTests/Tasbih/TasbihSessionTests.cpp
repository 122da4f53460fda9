#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "DecodingExpectations.h"
#include "Tasbih/TasbihSession.h"

using namespace kestrivalon;

namespace kestrivalon {

inline void PrintTo(TasbihStep step, std::ostream* out)
{
    constexpr const char* names[] = {"counted", "phraseCompleted", "finished", "ignored"};
    *out << names[static_cast<int>(step)];
}

inline void PrintTo(const Dhikr& phrase, std::ostream* out)
{
    *out << phrase.toJson().dump();
}

inline void PrintTo(const TasbihSession& session, std::ostream* out)
{
    *out << session.toJson().dump();
}

} // namespace kestrivalon

namespace {

constexpr auto largest = std::numeric_limits<std::int64_t>::max();

TasbihSession read(const std::string& text)
{
    return TasbihSession::fromJson(json::parse(text));
}

// A record of the after-salah phrases with the counters given as raw JSON text.
std::string afterSalahWithCounters(const std::string& counters)
{
    Json record = TasbihSession::afterSalah().toJson();
    record.erase("phraseIndex");
    record.erase("current");
    record.erase("isFinished");
    record.update(Json::parse("{" + counters + "}"));
    return record.dump();
}

} // namespace

TEST(DhikrTest, BuiltInPhrasesAndTargets)
{
    const std::string nameOfGod = "\u0644\u064E\u0651\u0670\u0647"; // lam, fatha, shadda, superscript alef, ha
    struct Case {
        const Dhikr& phrase;
        std::size_t arabicBytes;
        std::int64_t target;
    };
    const Case cases[] = {
        {Dhikr::subhanAllah(), 35, 33},
        {Dhikr::alhamdulillah(), 35, 33},
        {Dhikr::allahuAkbar(), 33, 34},
        {Dhikr::astaghfirullah(), 41, 100},
    };
    for (const auto& [phrase, arabicBytes, target] : cases) {
        EXPECT_EQ(phrase.arabic().size(), arabicBytes) << phrase.transliteration();
        EXPECT_NE(phrase.arabic().find(nameOfGod), std::string::npos) << phrase.transliteration();
        EXPECT_EQ(phrase.target(), target) << phrase.transliteration();
    }
    EXPECT_EQ(Dhikr::astaghfirullah().meaning(), "I seek Allah's forgiveness");

    EXPECT_EQ(Dhikr("a", "b", "c", 0).target(), 1);
    EXPECT_EQ(Dhikr("a", "b", "c", -5).target(), 1);
    EXPECT_EQ(Dhikr("a", "b", "c", largest).target(), largest);
}

TEST(TasbihSessionTest, AfterSalahCountsThroughEveryPhrase)
{
    TasbihSession session = TasbihSession::afterSalah();
    EXPECT_EQ(session.totalTarget(), 100);
    EXPECT_FALSE(session.isInProgress());

    struct Seen {
        TasbihStep step;
        std::int64_t phraseIndex;
        std::int64_t current;
    };
    const std::map<int, Seen> checkpoints{
        {1, {TasbihStep::counted, 0, 1}},
        {32, {TasbihStep::counted, 0, 32}},
        {33, {TasbihStep::phraseCompleted, 0, 33}},
        {34, {TasbihStep::counted, 1, 1}},
        {66, {TasbihStep::phraseCompleted, 1, 33}},
        {67, {TasbihStep::counted, 2, 1}},
        {100, {TasbihStep::finished, 2, 34}},
        {101, {TasbihStep::ignored, 2, 34}},
    };
    for (int tap = 1; tap <= 101; ++tap) {
        const TasbihStep step = session.increment();
        EXPECT_EQ(session.totalCount(), std::min(tap, 100)) << "tap " << tap;
        if (const auto found = checkpoints.find(tap); found != checkpoints.end()) {
            EXPECT_EQ(step, found->second.step) << "tap " << tap;
            EXPECT_EQ(session.phraseIndex(), found->second.phraseIndex) << "tap " << tap;
            EXPECT_EQ(session.current(), found->second.current) << "tap " << tap;
        }
        if (tap == 33) {
            EXPECT_TRUE(session.isPhraseComplete());
            EXPECT_EQ(session.phraseProgress(), 1.0);
            EXPECT_EQ(session.nextPhrase(), Dhikr::alhamdulillah());
        }
    }
    EXPECT_TRUE(session.isFinished());
    EXPECT_FALSE(session.isPhraseComplete());
    EXPECT_EQ(session.phraseProgress(), 1.0);
    EXPECT_EQ(session.nextPhrase(), std::nullopt);
    EXPECT_FALSE(session.isInProgress());

    session.reset();
    EXPECT_EQ(session, TasbihSession::afterSalah());
}

TEST(TasbihSessionTest, PresetsAndCustomSessions)
{
    EXPECT_EQ(TasbihSession::preset("istighfar"), TasbihSession::istighfar());
    EXPECT_EQ(TasbihSession::preset("afterSalah"), TasbihSession::afterSalah());
    EXPECT_EQ(TasbihSession::preset("AfterSalah"), std::nullopt);
    EXPECT_EQ(TasbihSession::istighfar().totalTarget(), 100);
    EXPECT_EQ(TasbihSession::customPhrases().size(), 4u);

    struct Case {
        std::int64_t count;
        std::int64_t target;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, "Allahu Akbar \u00D7 1"},
        {-7, 1, "Allahu Akbar \u00D7 1"},
        {250, 250, "Allahu Akbar \u00D7 250"},
        {20000, 10000, "Allahu Akbar \u00D7 10000"},
        {largest, 10000, "Allahu Akbar \u00D7 10000"},
    };
    for (const auto& [count, target, title] : cases) {
        const TasbihSession session = TasbihSession::custom(Dhikr::allahuAkbar(), count);
        EXPECT_EQ(session.title(), title) << count;
        ASSERT_EQ(session.phrases().size(), 1u);
        EXPECT_EQ(session.currentPhrase(), Dhikr("Allahu Akbar", Dhikr::allahuAkbar().arabic(), "Allah is the Greatest", target));
    }

    TasbihSession single = TasbihSession::custom(Dhikr::subhanAllah(), 1);
    EXPECT_EQ(single.nextPhrase(), std::nullopt);
    EXPECT_EQ(single.increment(), TasbihStep::finished);
    EXPECT_EQ(single.increment(), TasbihStep::ignored);

    TasbihSession empty("Empty", {});
    EXPECT_EQ(empty.phrases(), std::vector{Dhikr::subhanAllah()});
    EXPECT_EQ(empty.totalTarget(), 33);
}

TEST(TasbihSessionTest, WritesEveryKeyInOrderAndReadsItBack)
{
    TasbihSession session = TasbihSession::custom(Dhikr::subhanAllah(), 3);
    session.increment();
    EXPECT_EQ(session.toJson().dump(),
        R"({"title":"SubhanAllah × 3","phrases":[{"transliteration":"SubhanAllah","arabic":")"
            + Dhikr::subhanAllah().arabic()
            + R"(","meaning":"Glory be to Allah","target":3}],"phraseIndex":0,"current":1,"isFinished":false})");

    TasbihSession afterSalah = TasbihSession::afterSalah();
    for (int tap = 0; tap < 40; ++tap) {
        afterSalah.increment();
    }
    EXPECT_EQ(read(afterSalah.toJson().dump()), afterSalah);
    afterSalah.reset();
    EXPECT_EQ(read(afterSalah.toJson().dump()), afterSalah);
}

TEST(TasbihSessionTest, CountersAreReadLenientlyAndClampedIntoRange)
{
    struct Case {
        const char* counters;
        std::int64_t phraseIndex;
        std::int64_t current;
        bool isFinished;
    };
    const Case cases[] = {
        {R"("phraseIndex":7,"current":50)", 2, 34, false},
        {R"("phraseIndex":1,"current":-3,"isFinished":true)", 1, 0, true},
        {R"("phraseIndex":-1,"current":5)", 0, 5, false},
        {R"("phraseIndex":9223372036854775807,"current":9223372036854775807)", 2, 34, false},
        {R"("phraseIndex":18446744073709551615,"current":1e30)", 0, 0, false},
        {R"("phraseIndex":1.5,"current":"4","isFinished":1)", 0, 0, false},
        {R"("phraseIndex":null)", 0, 0, false},
        {"", 0, 0, false},
    };
    for (const auto& [counters, phraseIndex, current, isFinished] : cases) {
        const TasbihSession session = read(afterSalahWithCounters(counters));
        EXPECT_EQ(session.phraseIndex(), phraseIndex) << counters;
        EXPECT_EQ(session.current(), current) << counters;
        EXPECT_EQ(session.isFinished(), isFinished) << counters;
        EXPECT_LE(session.phraseProgress(), 1.0) << counters;
    }
}

TEST(TasbihSessionTest, TitleAndPhrasesAreReadStrictly)
{
    const std::string phrase = R"({"transliteration":"A","arabic":"B","meaning":"C","target":0})";
    const TasbihSession zeroTarget = read(R"({"title":"T","phrases":[)" + phrase + "]}");
    EXPECT_EQ(zeroTarget.currentPhrase().target(), 1);
    EXPECT_EQ(zeroTarget.phraseProgress(), 0.0);

    EXPECT_EQ(read(R"({"title":"T","phrases":[]})").phrases(), std::vector{Dhikr::subhanAllah()});

    struct Case {
        const char* text;
        const char* codingPath;
    };
    const Case cases[] = {
        {R"({"phrases":[]})", "<root>"},
        {R"({"title":5,"phrases":[]})", "title"},
        {R"({"title":"T"})", "<root>"},
        {R"({"title":"T","phrases":{}})", "phrases"},
        {R"({"title":"T","phrases":[{"transliteration":"A","arabic":"B","target":3}]})", "phrases[0]"},
        {R"({"title":"T","phrases":[{"transliteration":"A","arabic":"B","meaning":"C","target":2.5}]})", "phrases[0].target"},
        {R"({"title":"T","phrases":[{"transliteration":"A","arabic":"B","meaning":"C","target":1e30}]})", "phrases[0].target"},
        {R"([])", "<root>"},
    };
    for (const auto& [text, codingPath] : cases) {
        expectDecodingFailsAt<TasbihSession>(text, codingPath);
    }
}

// Counting never leaves the last phrase complete without finishing, but an edited record can.
TEST(TasbihSessionTest, ALastPhraseStoredCompleteButUnfinishedFinishesOnTheNextTap)
{
    TasbihSession session = read(afterSalahWithCounters(R"("phraseIndex":2,"current":34,"isFinished":false)"));
    EXPECT_TRUE(session.isPhraseComplete());

    EXPECT_EQ(session.increment(), TasbihStep::finished);
    EXPECT_EQ(session.phraseIndex(), 2);
    EXPECT_EQ(session.current(), 34);
    EXPECT_TRUE(session.isFinished());
    EXPECT_EQ(session.totalCount(), session.totalTarget());
    EXPECT_EQ(session.increment(), TasbihStep::ignored);
}

TEST(TasbihSessionTest, TotalsStopAtTheLargestIntegerInsteadOfOverflowing)
{
    const Dhikr huge("A", "B", "C", largest);
    TasbihSession session("Huge", {huge, huge, huge});
    EXPECT_EQ(session.totalTarget(), largest);

    Json record = session.toJson();
    record["phraseIndex"] = 2;
    record["current"] = largest;
    session = TasbihSession::fromJson(record);
    EXPECT_EQ(session.totalCount(), largest);
    EXPECT_EQ(session.increment(), TasbihStep::finished);
    EXPECT_EQ(session.totalCount(), session.totalTarget());

    TasbihSession onFirst("Huge", {huge, Dhikr::subhanAllah()});
    record = onFirst.toJson();
    record["current"] = largest - 1;
    onFirst = TasbihSession::fromJson(record);
    EXPECT_EQ(onFirst.increment(), TasbihStep::phraseCompleted);
    EXPECT_EQ(onFirst.increment(), TasbihStep::counted);
    EXPECT_EQ(onFirst.totalCount(), largest);
    EXPECT_EQ(onFirst.totalTarget(), largest);
}

TEST(TasbihSessionTest, TwoCountsOfOneSessionAddUpAndAnythingElseIsNoCount)
{
    const auto afterSalahAt = [](int beads) {
        TasbihSession session = TasbihSession::afterSalah();
        for (int bead = 0; bead < beads; ++bead) {
            session.increment();
        }
        return session;
    };
    TasbihSession reset = afterSalahAt(50);
    reset.reset();
    struct Case {
        const char* name;
        TasbihSession base;
        TasbihSession mine;
        TasbihSession other;
        std::optional<TasbihSession> expected;
    };
    const Case cases[] = {
        {"within a phrase", afterSalahAt(5), afterSalahAt(8), afterSalahAt(9), afterSalahAt(12)},
        // A completed phrase stays at its full count until the next bead moves on.
        {"to the end of a phrase", afterSalahAt(30), afterSalahAt(31), afterSalahAt(32), afterSalahAt(33)},
        {"across phrases", afterSalahAt(30), afterSalahAt(40), afterSalahAt(60), afterSalahAt(70)},
        {"to the last bead", afterSalahAt(90), afterSalahAt(94), afterSalahAt(96), afterSalahAt(100)},
        {"past the last bead", afterSalahAt(90), afterSalahAt(99), afterSalahAt(99), afterSalahAt(100)},
        {"nothing counted here", afterSalahAt(5), afterSalahAt(5), afterSalahAt(9), afterSalahAt(9)},
        {"reset here", afterSalahAt(50), reset, afterSalahAt(60), std::nullopt},
        {"reset there", afterSalahAt(50), afterSalahAt(60), reset, std::nullopt},
        {"another session there", afterSalahAt(5), afterSalahAt(8), TasbihSession::istighfar(), std::nullopt},
        {"another target here", TasbihSession::custom(Dhikr::subhanAllah(), 100),
            TasbihSession::custom(Dhikr::subhanAllah(), 200), TasbihSession::custom(Dhikr::subhanAllah(), 100),
            std::nullopt},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.mine.onTopOf(testCase.base, testCase.other), testCase.expected);
    }
}
