#include <gtest/gtest.h>

#include "Content/FeelingMatcher.h"
#include "Content/SearchText.h"

using namespace kestrivalon;

namespace {

Feeling feeling(std::string id, std::vector<std::string> keywords,
    std::map<std::string, std::vector<std::string>> byLanguage = {})
{
    Feeling result;
    result.id = std::move(id);
    result.keywords = std::move(keywords);
    if (!byLanguage.empty()) {
        result.keywordsByLanguage = std::move(byLanguage);
    }
    return result;
}

std::vector<std::string> ids(const std::vector<Feeling>& feelings)
{
    std::vector<std::string> result;
    for (const auto& feeling : feelings) {
        result.push_back(feeling.id);
    }
    return result;
}

} // namespace

TEST(SearchTextTest, FoldsTextIntoSearchWords)
{
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {" ,.!? — …", {}},
        {"Don't WORRY — it's fine!", {"dont", "worry", "its", "fine"}},
        {"Ёлка", {"yolka"}},
        {"щи", {"shi"}},
        {"объём", {"obyom"}},
        {"Қўрқув", {"qorquv"}},
        {"ҚЎРҚУВ", {"qorquv"}},
        {"Qoʻrquv", {"qorquv"}},
        {"qo'rquv", {"qorquv"}},
        {"Oʻzbek", {"ozbek"}},
        {"can’t sleep", {"cant", "sleep"}},
        {"café CAFÉ", {"cafe", "cafe"}},
        {"Ça über naïve", {"ca", "uber", "naive"}},
        {"24/7 help", {"24", "7", "help"}},
        // й written as и with a combining breve is still the letter й.
        {"мо\u0438\u0306", {"moy"}},
        // ї is outside the table: only its diacritic goes.
        {"їжак", {"\u0456jak"}},
        {"الصبر ١٢٣", {"الصبر", "١٢٣"}},
        {"😊 sad 😢", {"sad"}},
        {"\u0374ab", {"ab"}},
    };
    for (const auto& [text, words] : cases) {
        EXPECT_EQ(SearchText::words(text), words) << text;
    }
    EXPECT_EQ(SearchText::fold("  Don't   WORRY "), "dont worry");
    EXPECT_EQ(SearchText::fold("!!!"), "");
    EXPECT_EQ(SearchText::apostrophes().size(), 11u);
    EXPECT_EQ(SearchText::cyrillic().size(), 37u);
}

TEST(FeelingMatcherTest, KeywordsStartAtPlacesInTheQuery)
{
    using Places = std::set<std::int64_t>;
    struct Case {
        std::vector<std::string> keyword;
        std::vector<std::string> query;
        Places places;
    };
    const Case cases[] = {
        {{"worry"}, {"i", "worrying", "worry"}, {1, 2}},
        {{"sad"}, {"sadly", "sadness", "sad"}, {2}},
        {{"sadness"}, {"sad"}, {}},
        {{"lonely"}, {"so", "lone"}, {1}},
        {{"lonely"}, {"lon"}, {}},
        {{"cant", "sleep"}, {"i", "cant", "sleep", "at", "night"}, {1}},
        {{"cant", "sleep"}, {"sleep", "i", "cant"}, {}},
        {{"a", "b", "c"}, {"a", "b"}, {}},
        {{}, {"a"}, {}},
    };
    for (const auto& [keyword, query, places] : cases) {
        EXPECT_EQ(FeelingMatcher::starts(keyword, query), places) << ::testing::PrintToString(keyword);
    }
}

TEST(FeelingMatcherTest, RanksFeelingsByDistinctPlacesThenFileOrder)
{
    const std::vector<Feeling> feelings{
        feeling("grateful", {"thankful"}),
        feeling("lonely", {"lonely", "alone"}),
        feeling("anxious", {"anxious", "anxious anxiety", "can't sleep"}, {{"ru", {"тревога"}}, {"pt", {"ansioso"}}}),
        feeling("tired", {"sleep"}),
    };
    const std::map<std::string, std::vector<std::string>> none;

    EXPECT_EQ(ids(FeelingMatcher::matches("so lone", feelings, "en", none)), (std::vector<std::string>{"lonely"}));
    // Two places for lonely, one for each of the others; equal scores keep the file order.
    EXPECT_EQ(ids(FeelingMatcher::matches("I can't sleep, lonely and alone", feelings, "en", none)),
        (std::vector<std::string>{"lonely", "anxious", "tired"}));
    // Two keywords starting at one place count once.
    EXPECT_EQ(ids(FeelingMatcher::matches("anxious anxiety sleep sleep", feelings, "en", none)),
        (std::vector<std::string>{"tired", "anxious"}));

    // Keywords of the user's language join the English ones, by the base of the code.
    EXPECT_EQ(ids(FeelingMatcher::matches("Тревога", feelings, "ru-RU", none)), (std::vector<std::string>{"anxious"}));
    EXPECT_EQ(ids(FeelingMatcher::matches("estou ansioso", feelings, "pt-BR", none)),
        (std::vector<std::string>{"anxious"}));
    EXPECT_TRUE(FeelingMatcher::matches("estou ansioso", feelings, "pt_BR", none).empty());
    EXPECT_EQ(ids(FeelingMatcher::matches("anxious", feelings, "ru", none)), (std::vector<std::string>{"anxious"}));
    EXPECT_TRUE(FeelingMatcher::matches("тревога", feelings, std::nullopt, none).empty());

    // Extra keywords by feeling id; an unknown id and a keyword without words change nothing.
    const std::map<std::string, std::vector<std::string>> extra{
        {"grateful", {"Благодарность", "!!!"}}, {"nobody", {"lonely"}}};
    EXPECT_EQ(ids(FeelingMatcher::matches("благодарность", feelings, "ru", extra)),
        (std::vector<std::string>{"grateful"}));
    EXPECT_EQ(ids(FeelingMatcher::matches("lonely", feelings, "ru", extra)), (std::vector<std::string>{"lonely"}));

    // Too little typed to match anything.
    for (const char* text : {"", "ab", "a b", "   ", "!!!"}) {
        EXPECT_TRUE(FeelingMatcher::matches(text, {feeling("a", {"a b", "ab"})}, "en", none).empty()) << text;
    }
    EXPECT_EQ(ids(FeelingMatcher::matches("a b c", {feeling("abc", {"a b"})}, "en", none)),
        (std::vector<std::string>{"abc"}));
}
