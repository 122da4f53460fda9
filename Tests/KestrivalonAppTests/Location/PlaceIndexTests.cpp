#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Content/SearchText.h"
#include "Location/PlaceIndex.h"
#include "Support/TimeZone.h"
#include "TestSupport/FixtureCitySource.h"

using namespace kestrivalon;

namespace {

const PlaceIndex& fixtureIndex()
{
    static const PlaceIndex index = PlaceIndex::build(FixtureCitySource().readCities());
    return index;
}

// "Name, CC" of each suggestion, best first.
std::vector<std::string> suggestions(std::string_view query, std::size_t limit = 4)
{
    std::vector<std::string> names;
    for (const auto place : fixtureIndex().search(query, limit)) {
        names.push_back(fixtureIndex().place(place).name + ", " + fixtureIndex().place(place).countryCode);
    }
    return names;
}

using Names = std::vector<std::string>;

} // namespace

TEST(PlaceIndexTest, FindsPlacesByAnySpellingWhateverTheCaseAccentsAndScript)
{
    struct Case {
        const char* query;
        Names expected;
    };
    const Case cases[] = {
        // A prefix: rank alike, so the larger population first.
        {"mak", {"Makkah al Mukarramah, SA", "Makassar, ID", "Makhachkala, RU"}},
        {"Makkah al Mukarramah", {"Makkah al Mukarramah, SA"}},
        // Accents typed or not, in either the query or the name.
        {"Zürich", {"Zurich, CH"}},
        {"zurich", {"Zurich, CH"}},
        {"ZURICH", {"Zurich, CH"}},
        {"São Paulo", {"São Paulo, BR"}},
        {"sao paulo", {"São Paulo, BR"}},
        {"sao", {"São Paulo, BR", "São Tomé, ST"}},
        // Turkish dotted capital İ and dotless ı, typed either way.
        {"İstanbul", {"Istanbul, TR"}},
        {"istanbul", {"Istanbul, TR"}},
        {"ıstanbul", {"Istanbul, TR"}},
        {"Diyarbakır", {"Diyarbakır, TR"}},
        {"diyarbakir", {"Diyarbakır, TR"}},
        {"DİYARBAKIR", {"Diyarbakır, TR"}},
        {"izmir", {"Izmir, TR"}},
        // Arabic, with and without vowel marks and the tatweel.
        {"مكة", {"Makkah al Mukarramah, SA"}},
        {"مَكَّة", {"Makkah al Mukarramah, SA"}},
        {"مـكـة", {"Makkah al Mukarramah, SA"}},
        {"المدينة", {"Medina, SA"}},
        // Other languages' spellings, Cyrillic included.
        {"mekka", {"Makkah al Mukarramah, SA"}},
        {"la mecque", {"Makkah al Mukarramah, SA"}},
        {"köln", {"Cologne, DE"}},
        {"koln", {"Cologne, DE"}},
        {"Махачкала", {"Makhachkala, RU"}},
        // A later word of a name.
        {"mukarramah", {"Makkah al Mukarramah, SA"}},
        {"paulo", {"São Paulo, BR"}},
        // Blanks and punctuation around the text change nothing.
        {"  sao-paulo ", {"São Paulo, BR"}},
        {"", {}},
        {"   ", {}},
        {"-,", {}},
        {"xyzzy", {}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(suggestions(testCase.query), testCase.expected) << testCase.query;
    }
}

// Plain ASCII text is folded without ICU; it must come out as the full fold gives it, or a
// spelling and a query folded on the two roads would no longer meet.
TEST(PlaceIndexTest, AsciiTextFoldsAsTheFullFoldDoes)
{
    std::vector<std::string> texts{"", " ", "Paris", "  New   York City ", "O'Hare", "d`Arc", "Saint-Denis", "ABC_def",
        "3rd Street", "a.b,c;d", "Tab\there", "line\r\nbreak", "~!@#$%^&*()[]{}<>?/|\\+=\"", "x\x01y\x7f"};
    // Every ASCII character alone and between two letters.
    for (int code = 0; code < 0x80; ++code) {
        const char character = static_cast<char>(code);
        texts.push_back(std::string(1, character));
        texts.push_back(std::string("a") + character + "B");
    }
    for (const auto& text : texts) {
        EXPECT_EQ(PlaceIndex::fold(text), SearchText::fold(text)) << testing::PrintToString(text);
    }
}

TEST(PlaceIndexTest, RanksWholeNamesThenBeginningsThenLaterWordsAndStopsAtTheLimit)
{
    // The whole name first, then names that begin with the text, then later words, each by
    // population: York is far smaller than New York City.
    EXPECT_EQ(suggestions("york"), (Names{"York, GB", "New York City, US"}));
    EXPECT_EQ(suggestions("yor"), (Names{"York, GB", "Yorba Linda, US", "New York City, US"}));
    EXPECT_EQ(suggestions("medina"), (Names{"Medina, SA", "Medina, US"}));
    // The whole name "Paris" twice, by population.
    EXPECT_EQ(suggestions("paris"), (Names{"Paris, FR", "Paris, US"}));
    // "Mak…" begins three names; "al Mukarramah" has a later word "mukarramah", not "mak".
    EXPECT_EQ(suggestions("mak", 2), (Names{"Makkah al Mukarramah, SA", "Makassar, ID"}));
    EXPECT_EQ(suggestions("kiev"), (Names{"Kyiv, UA"}));
    EXPECT_TRUE(fixtureIndex().search("mak", 0).empty());
    // The same query always gives the same order.
    EXPECT_EQ(suggestions("a"), suggestions("a"));
}

TEST(PlaceIndexTest, WordsAfterACommaMustBeginTheStateCountryOrCountryCode)
{
    EXPECT_EQ(suggestions("paris, us"), (Names{"Paris, US"}));
    EXPECT_EQ(suggestions("Paris, Tex"), (Names{"Paris, US"}));
    EXPECT_EQ(suggestions("paris, france"), (Names{"Paris, FR"}));
    EXPECT_EQ(suggestions("medina, ohio"), (Names{"Medina, US"}));
    EXPECT_EQ(suggestions("medina, saudi arabia"), (Names{"Medina, SA"}));
    EXPECT_EQ(suggestions("paris, germany"), Names{});
    // A comma with nothing after it asks nothing more.
    EXPECT_EQ(suggestions("paris,"), (Names{"Paris, FR", "Paris, US"}));
}

TEST(PlaceIndexTest, ZonesTheDatabaseLacksAreMappedToTheirCurrentNameOrDropped)
{
    const auto withoutKiev = [](std::string_view zone) {
        return zone != "Europe/Kiev" && TimeZone::named(zone).has_value();
    };
    const auto index = PlaceIndex::build(FixtureCitySource().readCities(), withoutKiev);

    const auto kyiv = index.search("kyiv", 1);
    ASSERT_EQ(kyiv.size(), 1u);
    EXPECT_EQ(index.place(kyiv.front()).timeZoneIdentifier, "Europe/Kyiv");
    EXPECT_TRUE(index.search("sunken city", 4).empty());
    EXPECT_EQ(index.zoneRepairs(),
        (std::vector<PlaceIndex::ZoneRepair>{{"Atlantis/Sunken", std::nullopt, 1}, {"Europe/Kiev", "Europe/Kyiv", 1}}));
    for (std::size_t place = 0; place < index.size(); ++place) {
        EXPECT_TRUE(TimeZone::named(index.place(place).timeZoneIdentifier)) << index.place(place).name;
    }
}

TEST(PlaceIndexTest, NearestPlaceWithinTheRadius)
{
    const auto& index = fixtureIndex();
    const auto nameOf = [&](std::optional<std::size_t> place) {
        return place ? index.place(*place).name : std::string("none");
    };
    // Bonn, 25 km from Cologne.
    EXPECT_EQ(nameOf(index.nearest(50.7374, 7.0982, 150.0)), "Cologne");
    // Between Makkah and Medina, nearer Medina.
    EXPECT_EQ(nameOf(index.nearest(23.5, 39.7, 150.0)), "Medina");
    // The Atlantic: nothing within 150 km.
    EXPECT_EQ(nameOf(index.nearest(40.0, -40.0, 150.0)), "none");
    // Just inside and just outside the radius, due north of Zurich (1° of latitude ≈ 111.2 km).
    EXPECT_EQ(nameOf(index.nearest(47.36667 + 1.3, 8.55, 150.0)), "Zurich");
    EXPECT_EQ(nameOf(index.nearest(47.36667 + 1.4, 8.55, 150.0)), "none");
    EXPECT_EQ(nameOf(index.nearest(std::nan(""), 8.55, 150.0)), "none");
    EXPECT_NEAR(PlaceIndex::distanceKilometers(0.0, 0.0, 1.0, 0.0), 111.195, 0.01);
}
