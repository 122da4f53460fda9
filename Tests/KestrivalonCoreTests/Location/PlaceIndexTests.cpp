#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Content/SearchText.h"
#include "Location/PlaceIndex.h"
#include "Support/RegularFile.h"
#include "Support/TimeZone.h"

using namespace kestrivalon;

namespace {

bool zoneExists(std::string_view zone)
{
    return TimeZone::named(zone).has_value();
}

std::string fixtureBytes()
{
    static const std::string bytes
        = readRegularFile(KESTRIVALON_FIXTURE_PLACE_INDEX, std::numeric_limits<std::size_t>::max()).value_or("");
    return bytes;
}

PlaceIndex openFixture(std::string_view language = "en_US", const PlaceIndex::ZoneCheck& zones = zoneExists)
{
    return PlaceIndex::open(fixtureBytes(), language, zones);
}

const PlaceIndex& fixtureIndex()
{
    static const PlaceIndex index = openFixture();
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
        // A prefix: rank alike, so the larger population first. Malakal's airport code "MAK" is
        // not one of its names.
        {"mak", {"Makkah al Mukarramah, SA", "Makassar, ID", "Makhachkala, RU"}},
        {"malakal", {"Malakal, SS"}},
        {"Makkah al Mukarramah", {"Makkah al Mukarramah, SA"}},
        {"mecca", {"Makkah al Mukarramah, SA"}},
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
        // Other languages' spellings, Cyrillic included, from the table and from the catalogues.
        {"mekka", {"Makkah al Mukarramah, SA"}},
        {"la mecque", {"Makkah al Mukarramah, SA"}},
        {"köln", {"Cologne, DE"}},
        {"koln", {"Cologne, DE"}},
        {"Махачкала", {"Makhachkala, RU"}},
        // Towns of a few thousand people: by name, by another spelling, in Arabic script.
        {"barkhan", {"Barkhan, PK"}},
        {"بارکھان", {"Barkhan, PK"}},
        {"Höketçe", {"Tufanbeyli, TR"}},
        {"hoketce", {"Tufanbeyli, TR"}},
        {"Туфанбейли", {"Tufanbeyli, TR"}},
        {"woodbridge", {"Woodbridge, GB"}},
        // A later word of a name.
        {"mukarramah", {"Makkah al Mukarramah, SA"}},
        {"paulo", {"São Paulo, BR"}},
        {"suffolk", {"Woodbridge, GB"}},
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
    // The whole name "Paris" three times, by population: Paris, France first.
    EXPECT_EQ(suggestions("paris"), (Names{"Paris, FR", "Paris, US", "Paris, CA"}));
    EXPECT_EQ(suggestions("mak", 2), (Names{"Makkah al Mukarramah, SA", "Makassar, ID"}));
    EXPECT_EQ(suggestions("kiev"), (Names{"Kyiv, UA"}));
    EXPECT_TRUE(fixtureIndex().search("mak", 0).empty());
    // The same query always gives the same order.
    EXPECT_EQ(suggestions("a"), suggestions("a"));
}

// The shortest queries are answered from the answers written into the file; they must be what
// the scan of the entries gives, with and without places whose zone is dropped.
TEST(PlaceIndexTest, ShortQueriesAnsweredFromTheFileAsTheScanAnswersThem)
{
    placeindex::Header header{};
    std::string withoutAnswers = fixtureBytes();
    std::memcpy(&header, withoutAnswers.data(), sizeof(header));
    ASSERT_GT(header.sections[placeindex::prefixes].size, 0u);
    header.sections[placeindex::prefixes].size = 0;
    std::memcpy(withoutAnswers.data(), &header, sizeof(header));

    const auto withoutSunkenCity = [](std::string_view zone) { return zone != "Atlantis/Sunken" && zoneExists(zone); };
    for (const auto& zones : {PlaceIndex::ZoneCheck(zoneExists), PlaceIndex::ZoneCheck(withoutSunkenCity)}) {
        const auto answered = openFixture("en", zones);
        const auto scanned = PlaceIndex::open(withoutAnswers, "en", zones);
        for (const auto* query : {"a", "m", "ma", "s", "sa", "su", "p", "pa", "y", "i", "k", "z", "м", "م", "ال"}) {
            for (const std::size_t limit : {1, 4, 16, 40}) {
                EXPECT_EQ(answered.search(query, limit), scanned.search(query, limit)) << query << " " << limit;
            }
        }
    }
    // Sunken City's zone is no zone of the database.
    EXPECT_EQ(suggestions("s", 16), (Names{"São Paulo, BR", "São Tomé, ST", "Woodbridge, GB"}));
}

TEST(PlaceIndexTest, WordsAfterACommaMustBeginTheDivisionCountryOrCountryCode)
{
    EXPECT_EQ(suggestions("paris, us"), (Names{"Paris, US"}));
    EXPECT_EQ(suggestions("Paris, Tex"), (Names{"Paris, US"}));
    EXPECT_EQ(suggestions("paris, france"), (Names{"Paris, FR"}));
    EXPECT_EQ(suggestions("paris, ontario"), (Names{"Paris, CA"}));
    EXPECT_EQ(suggestions("medina, ohio"), (Names{"Medina, US"}));
    EXPECT_EQ(suggestions("medina, saudi arabia"), (Names{"Medina, SA"}));
    EXPECT_EQ(suggestions("barkhan, pakistan"), (Names{"Barkhan, PK"}));
    // The catalogues' names of a country narrow too, whatever the display language.
    EXPECT_EQ(suggestions("zurich, schweiz"), (Names{"Zurich, CH"}));
    EXPECT_EQ(suggestions("مكة, السعودية"), (Names{"Makkah al Mukarramah, SA"}));
    EXPECT_EQ(suggestions("paris, germany"), Names{});
    // A comma with nothing after it asks nothing more.
    EXPECT_EQ(suggestions("paris,"), (Names{"Paris, FR", "Paris, US", "Paris, CA"}));
}

TEST(PlaceIndexTest, NamesPlacesInTheDisplayLanguageAndEnglishWhereItHasNone)
{
    struct Case {
        const char* language;
        const char* query;
        GazetteerPlace expected;
    };
    const Case cases[] = {
        {"en_US", "zurich", {"Zurich", "Canton of Zurich", "Switzerland", "CH", "Europe/Zurich", 47.36667, 8.55, 341730}},
        {"de_DE.UTF-8", "zurich", {"Zürich", "Zürich", "Schweiz", "CH", "Europe/Zurich", 47.36667, 8.55, 341730}},
        {"de", "paris, fr", {"Paris", "Île-de-France", "France", "FR", "Europe/Paris", 48.85341, 2.3488, 2138551}},
        {"ar", "makkah", {"مكة المكرمة", "منطقة مكة المكرمة", "السعودية", "SA", "Asia/Riyadh", 21.42664, 39.82563, 1323624}},
        {"ar", "barkhan", {"Barkhan", "Balochistan", "باكستان", "PK", "Asia/Karachi", 29.89773, 69.52558, 8760}},
    };
    for (const auto& testCase : cases) {
        const auto index = openFixture(testCase.language);
        const auto found = index.search(testCase.query, 1);
        ASSERT_EQ(found.size(), 1u) << testCase.query;
        EXPECT_EQ(index.place(found.front()), testCase.expected) << testCase.language << " " << testCase.query;
    }
    EXPECT_EQ(PlaceIndex::languageCandidates("pt-BR.UTF-8@x"), (std::vector<std::string>{"pt_BR", "pt"}));
    EXPECT_EQ(PlaceIndex::languageCandidates("ar"), (std::vector<std::string>{"ar"}));
    EXPECT_TRUE(PlaceIndex::languageCandidates("").empty());
}

TEST(PlaceIndexTest, ZonesTheDatabaseLacksAreMappedToTheirCurrentNameOrDropped)
{
    const auto withoutKiev = [](std::string_view zone) { return zone != "Europe/Kiev" && zoneExists(zone); };
    const auto index = openFixture("en", withoutKiev);

    const auto kyiv = index.search("kyiv", 1);
    ASSERT_EQ(kyiv.size(), 1u);
    EXPECT_EQ(index.place(kyiv.front()).timeZoneIdentifier, "Europe/Kyiv");
    // A place whose zone is gone is neither found nor names a position.
    EXPECT_TRUE(index.search("sunken city", 4).empty());
    EXPECT_EQ(index.nearest(10.0, -30.0, 150.0), std::nullopt);
    EXPECT_EQ(index.zoneRepairs(),
        (std::vector<PlaceIndex::ZoneRepair>{{"Atlantis/Sunken", std::nullopt, 1}, {"Europe/Kiev", "Europe/Kyiv", 1}}));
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
    // Ipswich, 12 km from Woodbridge, a town of 11,000.
    EXPECT_EQ(nameOf(index.nearest(52.0592, 1.1555, 150.0)), "Woodbridge");
    // The Atlantic: nothing within 150 km.
    EXPECT_EQ(nameOf(index.nearest(40.0, -40.0, 150.0)), "none");
    // Just inside and just outside the radius, due north of Zurich (1° of latitude ≈ 111.2 km).
    EXPECT_EQ(nameOf(index.nearest(47.36667 + 1.3, 8.55, 150.0)), "Zurich");
    EXPECT_EQ(nameOf(index.nearest(47.36667 + 1.4, 8.55, 150.0)), "none");
    EXPECT_EQ(nameOf(index.nearest(std::nan(""), 8.55, 150.0)), "none");
    EXPECT_NEAR(PlaceIndex::distanceKilometers(0.0, 0.0, 1.0, 0.0), 111.195, 0.01);
}

TEST(PlaceIndexTest, AFileThatIsNotAWholeIndexIsRefusedWithItsReason)
{
    const std::string whole = fixtureBytes();
    ASSERT_GT(whole.size(), 1000u);
    std::string otherMagic = whole;
    otherMagic[0] = 'X';
    std::string otherVersion = whole;
    otherVersion[8] = 9;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "is too short"},
        {"a text file", "Paris\tFrance\n", "is too short"},
        {"another file", otherMagic, "is not a place index file"},
        {"another version", otherVersion, "has version 9"},
        {"cut after the header", whole.substr(0, 200), "is cut short or damaged"},
        {"cut short", whole.substr(0, whole.size() - 1), "is cut short or damaged"},
    };
    for (const auto& testCase : cases) {
        try {
            PlaceIndex::open(testCase.bytes, "en", zoneExists);
            ADD_FAILURE() << testCase.name << " was opened";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(testCase.reason), std::string::npos)
                << testCase.name << ": " << error.what();
        }
    }
}

TEST(PlaceIndexTest, DamageInsideTheSectionsLosesPlacesButNeverReadsOutsideTheFile)
{
    // Every byte after the header overwritten: offsets, lengths and numbers all point anywhere.
    for (const char filler : {'\xff', '\x7f', '\0'}) {
        std::string damaged = fixtureBytes();
        std::fill(damaged.begin() + sizeof(placeindex::Header), damaged.end(), filler);
        const auto index = PlaceIndex::open(damaged, "de", zoneExists);
        for (const auto* query : {"a", "paris", "\xff", "zurich, ch"}) {
            for (const auto place : index.search(query, 4)) {
                (void)index.place(place);
            }
        }
        (void)index.nearest(0.0, 0.0, 20000.0);
        for (std::size_t place = 0; place < index.size(); ++place) {
            (void)index.place(place);
        }
    }
}
