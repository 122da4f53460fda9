#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "Location/PlaceIndex.h"
#include "Support/RegularFile.h"
#include "Support/TimeZone.h"

using namespace kestrivalon;

// These search the place index that the build stages into the content folder: the data the
// program searches.

namespace {

PlaceIndex stagedIndex(std::string_view language)
{
    auto bytes = readRegularFile(KESTRIVALON_STAGED_PLACE_INDEX, std::numeric_limits<std::size_t>::max());
    if (!bytes) {
        throw std::runtime_error(KESTRIVALON_STAGED_PLACE_INDEX ": " + bytes.error().description());
    }
    return PlaceIndex::open(std::move(*bytes), language, [](std::string_view zone) {
        return TimeZone::named(zone).has_value();
    });
}

const PlaceIndex& englishIndex()
{
    static const PlaceIndex index = stagedIndex("en_US");
    return index;
}

std::string first(const PlaceIndex& index, std::string_view query)
{
    const auto found = index.search(query, 1);
    if (found.empty()) {
        return "none";
    }
    const auto place = index.place(found.front());
    return place.name + ", " + place.state + ", " + place.countryCode + ", " + place.timeZoneIdentifier;
}

} // namespace

TEST(PlaceIndexDataTest, FindsCitiesAndSmallTownsByEverySpelling)
{
    struct Case {
        const char* query;
        const char* expected;
    };
    const Case cases[] = {
        {"makk", "Makkah al Mukarramah, Mecca Region, SA, Asia/Riyadh"},
        {"مكة", "Makkah al Mukarramah, Mecca Region, SA, Asia/Riyadh"},
        {"mecca", "Makkah al Mukarramah, Mecca Region, SA, Asia/Riyadh"},
        {"Zürich", "Zurich, Canton of Zurich, CH, Europe/Zurich"},
        {"sao paulo", "São Paulo, São Paulo, BR, America/Sao_Paulo"},
        {"istanbul", "Istanbul, Istanbul, TR, Europe/Istanbul"},
        {"köln", "Cologne, North Rhine-Westphalia, DE, Europe/Berlin"},
        {"München", "Munich, Bavaria, DE, Europe/Berlin"},
        {"paris", "Paris, Île-de-France Region, FR, Europe/Paris"},
        {"paris, texas", "Paris, Texas, US, America/Chicago"},
        {"paris, ontario", "Paris, Ontario, CA, America/Toronto"},
        // Towns of a few thousand people, which the cities of 15,000 and more did not hold.
        {"barkhan", "Barkhan, Balochistan, PK, Asia/Karachi"},
        {"بارکھان", "Barkhan, Balochistan, PK, Asia/Karachi"},
        {"tufanbeyli", "Tufanbeyli, Adana Province, TR, Europe/Istanbul"},
        {"woodbridge, england", "Woodbridge, England, GB, Europe/London"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(first(englishIndex(), testCase.query), testCase.expected) << testCase.query;
    }
    // Other languages' names count as much as the English one: Madrid (in Hawaiian Makelika) and
    // Mogadishu are larger than Makkah and have a name that begins with "mak"; Makkah follows them.
    std::vector<std::string> mak;
    for (const auto place : englishIndex().search("mak", 4)) {
        mak.push_back(englishIndex().place(place).name);
    }
    EXPECT_EQ(mak, (std::vector<std::string>{"Madrid", "Mogadishu", "Makkah al Mukarramah", "Makassar"}));
}

TEST(PlaceIndexDataTest, EveryPlaceKeptHasAZoneOfTheSystemDatabase)
{
    const auto& index = englishIndex();
    EXPECT_GT(index.size(), 130000u);
    std::size_t kept = 0;
    for (std::size_t number = 0; number < index.size(); ++number) {
        const auto place = index.place(number);
        if (!place.timeZoneIdentifier.empty()) {
            ++kept;
            ASSERT_TRUE(TimeZone::named(place.timeZoneIdentifier)) << place.name << " " << place.timeZoneIdentifier;
        }
    }
    EXPECT_GT(kept, 130000u);
    for (const auto& repair : index.zoneRepairs()) {
        std::cout << "zone " << repair.zone << " (" << repair.cities << " places) -> "
                  << repair.replacement.value_or("dropped") << "\n";
    }
}

TEST(PlaceIndexDataTest, NamesPlacesInTheDisplayLanguage)
{
    const auto index = stagedIndex("de_DE.UTF-8");
    const auto zurich = index.search("zurich, ch", 1);
    ASSERT_EQ(zurich.size(), 1u);
    EXPECT_EQ(index.place(zurich.front()).name, "Zürich");
    EXPECT_EQ(index.place(zurich.front()).country, "Schweiz");
    // The English names still find it.
    EXPECT_EQ(index.search("zurich, switzerland", 1), zurich);
}

// A language's name of a place, a region or a country is written in the language's script. The
// catalogues tag some transliterations and other languages' names with a language: Wales is "Galas"
// and Asir "Minţaqat ‘Asīr" in Arabic, Shahrisabz is written in Cyrillic in Uzbek. Such a name is not
// the language's, and the English name stands in for it.
TEST(PlaceIndexDataTest, NamesRegionsAndPlacesInTheLanguagesOwnScript)
{
    struct Case {
        const char* language;
        const char* query;
        const char* name;
        const char* state;
        const char* country;
    };
    const Case cases[] = {
        {"ar", "hay-on-wye", "Hay", "Wales", "المملكة المتحدة"},
        {"ar", "abha", "Abhā", "'Asir Region", "المملكة العربية السعودية"},
        {"ar", "riyadh", "الرياض", "منطقة الرياض\u200e", "المملكة العربية السعودية"},
        {"fa", "hay-on-wye", "Hay", "Wales", "انگلستان"},
        {"fa", "tehran", "تهران", "استان تهران", "ایران"},
        {"tr", "hay-on-wye", "Hay", "Galler", "İngiltere"},
        {"tr", "istanbul", "İstanbul", "İstanbul", "Türkiye"},
        {"uz", "shahrisabz", "Shahrisabz", "Qashqadaryo Viloyati", "O‘zbekiston Respublikasi"},
    };
    for (const Case& testCase : cases) {
        const auto index = stagedIndex(testCase.language);
        const auto found = index.search(testCase.query, 1);
        ASSERT_EQ(found.size(), 1u) << testCase.query;
        const auto place = index.place(found.front());
        EXPECT_EQ(place.name, testCase.name) << testCase.language << " " << testCase.query;
        EXPECT_EQ(place.state, testCase.state) << testCase.language << " " << testCase.query;
        EXPECT_EQ(place.country, testCase.country) << testCase.language << " " << testCase.query;
    }
}
