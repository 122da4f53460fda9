#include <gtest/gtest.h>

#include "Content/ContentTestSupport.h"
#include "Content/QuranText.h"
#include "Content/Surah.h"

using namespace kestrivalon;
using namespace kestrivalon::testing;

namespace {

std::expected<std::shared_ptr<const QuranText>, QuranTextError> arabicOnly(std::string_view tanzil)
{
    return QuranText::make(tanzil, std::nullopt, "translation", std::nullopt, std::nullopt);
}

std::string errorOf(std::string_view tanzil)
{
    const auto text = arabicOnly(tanzil);
    return text ? "(read)" : text.error().description();
}

// The whole text with other lines in front of the first verse.
std::string withLinesBefore(const std::string& lines)
{
    return lines + generatedTanzil().substr(std::string("# generated\n").size());
}

} // namespace

TEST(QuranTextTest, ReadsTheLineFormat)
{
    // Accepted first lines and the text verse 1:1 then holds.
    const std::pair<std::string, std::string> accepted[] = {
        {"1|1|a|b", "a|b"},
        {"+1|1|x", "x"},
        {"01|001|x", "x"},
        {"1|1| x ", " x "},
    };
    for (const auto& [line, arabic] : accepted) {
        const auto text = arabicOnly(generatedTanzil({{0, line}}));
        ASSERT_TRUE(text) << line << ": " << text.error().description();
        EXPECT_EQ((*text)->verse(VerseKey{1, 1})->arabic, arabic) << line;
    }

    // Rejected lines, with the physical line number (the comment line is line 1).
    const std::pair<std::string, std::string> rejected[] = {
        {"1|1|", "The Quran text has a malformed line 2."},
        {"1||x", "The Quran text has a malformed line 2."},
        {"1|x", "The Quran text has a malformed line 2."},
        {" 1|1|x", "The Quran text has a malformed line 2."},
        {"1 |1|x", "The Quran text has a malformed line 2."},
        {"99999999999999999999|1|x", "The Quran text has a malformed line 2."},
        {"2|1|x", "The Quran text is out of order at line 2."},
        {"0|1|x", "The Quran text is out of order at line 2."},
        {"-1|1|x", "The Quran text is out of order at line 2."},
    };
    for (const auto& [line, description] : rejected) {
        EXPECT_EQ(errorOf(generatedTanzil({{0, line}})), description) << line;
    }
    EXPECT_EQ(errorOf(withLinesBefore("1|1|x\n")), "The Quran text is out of order at line 2.");
    EXPECT_EQ(errorOf(generatedTanzil({{1, "1|3|x"}})), "The Quran text is out of order at line 3.");
    // Comments and empty lines are skipped but still counted.
    EXPECT_EQ(errorOf(withLinesBefore("# note\n\n\n1|1|\n")), "The Quran text has a malformed line 4.");
}

TEST(QuranTextTest, CarriageReturnLineEndsReadLikeLineFeeds)
{
    std::string crlf;
    for (const char c : generatedTanzil()) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    const auto text = arabicOnly(crlf);
    ASSERT_TRUE(text);
    EXPECT_EQ((*text)->verse(VerseKey{2, 2})->arabic, generatedVerse(2, 2));
    EXPECT_EQ((*text)->verse(VerseKey{114, 6})->arabic, generatedVerse(114, 6));
}

TEST(QuranTextTest, CountsAreCheckedAfterTheLastLine)
{
    // The last surah's verses carried on as surah 113: all 6236 verses, but 113 surahs.
    std::map<int, std::string> merged;
    for (int ayah = 1; ayah <= 6; ++ayah) {
        merged[6229 + ayah] = "113|" + std::to_string(5 + ayah) + "|x";
    }
    EXPECT_EQ(errorOf(generatedTanzil(merged)), "The Quran text has 6236 verses instead of 6236.");
    EXPECT_EQ(errorOf("1|1|x\n"), "The Quran text has 1 verses instead of 6236.");
    EXPECT_EQ(errorOf(""), "The Quran text has 0 verses instead of 6236.");

    const std::string tanzil = generatedTanzil();
    const auto full = [](std::int64_t count) { return generatedEntries("x", count); };
    EXPECT_EQ(QuranText::make(tanzil, full(6235), "en_x", std::nullopt, std::nullopt).error(),
        QuranTextError::translationCount("en_x", 6235));
    EXPECT_EQ(QuranText::make(tanzil, full(6236), "en_x", full(6000), std::nullopt).error().description(),
        "en_x footnotes has 6000 verses instead of 6236.");
    EXPECT_EQ(QuranText::make(tanzil, full(6236), "en_x", full(6236), full(6237)).error().description(),
        "transliteration has 6237 verses instead of 6236.");
}

TEST(QuranTextTest, SplitsTheBasmalaOffTheFirstVerseOfEachSurah)
{
    // Surah 3 opens with the basmala written without vowel signs and with a tatweel (its
    // letters, the wasla alef included, unchanged); surah 4
    // with other words; surah 5 with the basmala's words and a double blank.
    const auto text = QuranText::make(generatedTanzil({
                                          {293, "3|1|بسم ٱلله ٱلرحمـن ٱلرحيم الم"},
                                          {493, "4|1|يا أيها الناس اتقوا ربكم"},
                                          {669, "5|1|بِسْمِ  ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ يا"},
                                      }),
        std::nullopt, "translation", std::nullopt, std::nullopt);
    ASSERT_TRUE(text) << text.error().description();
    const QuranText& quran = **text;

    const auto opening = quran.verse(VerseKey{1, 1});
    EXPECT_EQ(opening->basmala, std::nullopt);
    EXPECT_EQ(opening->arabicWithoutBasmala, basmala);

    const auto cow = quran.verse(VerseKey{2, 1});
    EXPECT_EQ(cow->arabic, generatedVerse(2, 1));
    EXPECT_EQ(cow->basmala, basmala);
    EXPECT_EQ(cow->arabicWithoutBasmala, "نص 2:1");

    EXPECT_EQ(quran.verse(VerseKey{3, 1})->basmala, "بسم ٱلله ٱلرحمـن ٱلرحيم");
    EXPECT_EQ(quran.verse(VerseKey{3, 1})->arabicWithoutBasmala, "الم");
    EXPECT_EQ(quran.verse(VerseKey{4, 1})->basmala, std::nullopt);
    EXPECT_EQ(quran.verse(VerseKey{5, 1})->basmala, std::nullopt);
    EXPECT_EQ(quran.verse(VerseKey{9, 1})->basmala, std::nullopt);
    EXPECT_EQ(quran.verse(VerseKey{9, 1})->arabicWithoutBasmala, "نص 9:1");
    // Only a first verse is split.
    EXPECT_EQ(quran.verse(VerseKey{2, 2})->basmala, std::nullopt);
}

TEST(QuranTextTest, LooksUpVersesAndRanges)
{
    const auto text = QuranText::make(generatedTanzil(), generatedEntries("t", 6236), "t",
        std::vector<std::string>(6236), generatedEntries("tr", 6236));
    ASSERT_TRUE(text);
    const QuranText& quran = **text;

    const auto throne = quran.verse(VerseKey{2, 255});
    ASSERT_TRUE(throne);
    // 7 verses of surah 1 and 254 before it in surah 2.
    EXPECT_EQ(throne->translation, "t 261");
    EXPECT_EQ(throne->transliteration, "tr 261");
    EXPECT_EQ(throne->footnotes, std::nullopt);
    EXPECT_EQ(throne->id(), (VerseKey{2, 255}));

    for (const VerseKey outside : {VerseKey{0, 1}, VerseKey{115, 1}, VerseKey{1, 0}, VerseKey{1, 8}, VerseKey{2, 287}}) {
        EXPECT_FALSE(quran.verse(outside)) << outside.description();
        EXPECT_FALSE(quran.contains(outside)) << outside.description();
    }

    const auto range = *VerseRange::parse("2:284-286");
    const auto verses = quran.verses(range);
    ASSERT_EQ(verses.size(), 3u);
    EXPECT_EQ(verses[2].key, (VerseKey{2, 286}));
    EXPECT_TRUE(quran.contains(range));
    EXPECT_TRUE(quran.verses(*VerseRange::parse("2:286-290")).empty());
    EXPECT_FALSE(quran.contains(*VerseRange::parse("2:286-290")));
    EXPECT_TRUE(quran.contains(*VerseRange::parse("2:286")));
    EXPECT_EQ(quran.ayahCounts().size(), 114u);
}

TEST(VerseRangeTest, ReadsOnlyWellFormedReferences)
{
    struct Case {
        std::string_view text;
        std::optional<std::array<std::int64_t, 3>> range;
    };
    const Case cases[] = {
        {"2:255", std::array<std::int64_t, 3>{2, 255, 255}},
        {"2:1-5", std::array<std::int64_t, 3>{2, 1, 5}},
        {"+2:+1-+5", std::array<std::int64_t, 3>{2, 1, 5}},
        {"114:6", std::array<std::int64_t, 3>{114, 6, 6}},
        {"2:5-1", std::nullopt},
        {"115:1", std::nullopt},
        {"0:1", std::nullopt},
        {"2:0", std::nullopt},
        {"2:-1", std::nullopt},
        {"2:", std::nullopt},
        {":1", std::nullopt},
        {"2:1-", std::nullopt},
        {"2:1-2-3", std::nullopt},
        {"2::1", std::nullopt},
        {" 2:1", std::nullopt},
        {"2:1 ", std::nullopt},
        {"2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto range = VerseRange::parse(text);
        if (!expected) {
            EXPECT_FALSE(range) << '"' << text << '"';
            continue;
        }
        ASSERT_TRUE(range) << text;
        EXPECT_EQ((std::array{range->surah(), range->first(), range->last()}), *expected) << text;
    }
    EXPECT_FALSE(VerseRange::make(1, 3, 2));

    const auto single = *VerseRange::parse("2:255");
    EXPECT_EQ(single.description(), "2:255");
    EXPECT_EQ(single.label(), "Al-Baqarah 2:255");
    EXPECT_EQ(single.contextURL()->text(), "https://quran.com/2/255");
    const auto span = *VerseRange::parse("94:5-6");
    EXPECT_EQ(span.description(), "94:5-6");
    EXPECT_EQ(span.count(), 2);
    EXPECT_EQ(span.keys(), (std::vector<VerseKey>{{94, 5}, {94, 6}}));
    EXPECT_EQ(span.contextURL()->text(), "https://quran.com/94/5-6");

    EXPECT_EQ(VerseRange::fromJson(Json("2:1-5")), VerseRange::make(2, 1, 5));
    EXPECT_EQ(span.toJson(), Json("94:5-6"));
    try {
        VerseRange::fromJson(Json("x"), CodingPath{} / "ref");
        FAIL() << "x is no verse reference";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.description(), "Not a verse reference: x");
        EXPECT_EQ(error.codingPath(), "ref");
    }
}

TEST(VerseRangeTest, SurahNames)
{
    EXPECT_EQ(Surah::name(1), "Al-Fatihah");
    EXPECT_EQ(Surah::name(3), "Al Imran");
    EXPECT_EQ(Surah::name(80), "'Abasa");
    EXPECT_EQ(Surah::name(114), "An-Nas");
    EXPECT_EQ(Surah::name(0), "Surah 0");
    EXPECT_EQ(Surah::name(115), "Surah 115");
}
