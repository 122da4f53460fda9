#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Location/GeonamesCitySource.h"
#include "Location/PlaceIndex.h"
#include "Support/TimeZone.h"

using namespace kestrivalon;

// These read the system's libgeonames and its catalogues, the data the application searches.

namespace {

const PlaceIndex& englishIndex()
{
    static const PlaceIndex index = PlaceIndex::build(GeonamesCitySource("en_US").readCities());
    return index;
}

std::string first(const PlaceIndex& index, std::string_view query)
{
    const auto found = index.search(query, 1);
    if (found.empty()) {
        return "none";
    }
    const auto& place = index.place(found.front());
    return place.name + ", " + place.countryCode + ", " + place.timeZoneIdentifier;
}

} // namespace

TEST(GeonamesCitySourceTest, FindsTheRealCitiesByEverySpelling)
{
    struct Case {
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"mak", "Makkah al Mukarramah, SA, Asia/Riyadh"},
        {"Makkah al Mukarramah", "Makkah al Mukarramah, SA, Asia/Riyadh"},
        {"Zürich", "Zurich, CH, Europe/Zurich"},
        {"zurich", "Zurich, CH, Europe/Zurich"},
        {"São Paulo", "São Paulo, BR, America/Sao_Paulo"},
        {"sao paulo", "São Paulo, BR, America/Sao_Paulo"},
        {"İstanbul", "Istanbul, TR, Europe/Istanbul"},
        {"istanbul", "Istanbul, TR, Europe/Istanbul"},
        {"diyarbakir", "Diyarbakır, TR, Europe/Istanbul"},
        {"İzmir", "Izmir, TR, Europe/Istanbul"},
        {"مكة", "Makkah al Mukarramah, SA, Asia/Riyadh"},
        {"المدينة", "Medina, SA, Asia/Riyadh"},
        {"mekka", "Makkah al Mukarramah, SA, Asia/Riyadh"},
        {"mecca", "Makkah al Mukarramah, SA, Asia/Riyadh"},
        {"köln", "Cologne, DE, Europe/Berlin"},
        {"München", "Munich, DE, Europe/Berlin"},
        {"paris, texas", "Paris, US, America/Chicago"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(first(englishIndex(), testCase.query), testCase.expected) << testCase.query;
    }
}

TEST(GeonamesCitySourceTest, EveryPlaceHasAZoneOfTheSystemDatabase)
{
    const auto& index = englishIndex();
    EXPECT_GT(index.size(), 20000u);
    for (std::size_t place = 0; place < index.size(); ++place) {
        ASSERT_TRUE(TimeZone::named(index.place(place).timeZoneIdentifier))
            << index.place(place).name << " " << index.place(place).timeZoneIdentifier;
    }
    for (const auto& repair : index.zoneRepairs()) {
        std::cout << "zone " << repair.zone << " (" << repair.cities << " cities) -> "
                  << repair.replacement.value_or("dropped") << "\n";
    }
}

TEST(GeonamesCitySourceTest, NamesPlacesInTheDisplayLanguage)
{
    const auto index = PlaceIndex::build(GeonamesCitySource("de_DE.UTF-8").readCities());
    const auto zurich = index.search("zurich, ch", 1);
    ASSERT_EQ(zurich.size(), 1u);
    EXPECT_EQ(index.place(zurich.front()).name, "Zürich");
    EXPECT_EQ(index.place(zurich.front()).country, "Schweiz");
    // The English names still find it.
    EXPECT_EQ(index.search("zurich, switzerland", 1), zurich);

    EXPECT_EQ(GeonamesCitySource::languageCandidates("pt-BR.UTF-8@x"), (std::vector<std::string>{"pt_BR", "pt"}));
    EXPECT_EQ(GeonamesCitySource::languageCandidates("ar"), (std::vector<std::string>{"ar"}));
    EXPECT_TRUE(GeonamesCitySource::languageCandidates("").empty());
}
