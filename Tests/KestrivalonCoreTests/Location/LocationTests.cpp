/*
 * Checks a location from its stored fields to what is derived from them: country code, validity,
 * time zone, Qibla bearing, distance to the Kaaba and JSON. The constructor normalises the country
 * code but keeps coordinates and zone as given, and isValid() judges those separately, so tests
 * can build broken locations freely. Reading JSON is strict about types and required keys but
 * takes the values as they are stored. place() builds the locations whose name and country code do
 * not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Location/CountryCode.h"
#include "Location/Location.h"
#include "SettingsPrinters.h"

using namespace kestrivalon;

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Gives no country code. The default zone is for the tests of bearing and distance, which depend
// on the coordinates alone.
Location place(double latitude, double longitude, std::string zone = "Europe/London")
{
    return Location("Somewhere", latitude, longitude, std::move(zone));
}

} // namespace

TEST(CountryCodeTest, TrimmedAndUpperCasedWhereverItEnters)
{
    struct Case {
        std::optional<std::string_view> given;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases{
        {" gb\n", "GB"},
        {"gb", "GB"},
        {"\t Gb \r\n", "GB"},
        {"\u00A0sa\u2028", "SA"}, // no-break space and line separator are white space too
        {"g b", "G B"},           // only the ends are trimmed
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\n\t", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    // Each input goes through the free function and through the constructor, so the two ways in
    // cannot drift apart.
    for (const auto& [given, stored] : cases) {
        SCOPED_TRACE(given ? "\"" + std::string(*given) + "\"" : "no code");
        EXPECT_EQ(normalizedCountryCode(given), stored);
        EXPECT_EQ(Location("X", 0, 0, "UTC", given).countryCode, stored);
    }
    // Upper-casing is not locale-sensitive: an "i" never becomes a dotted capital.
    EXPECT_EQ(normalizedCountryCode("in"), "IN");

    EXPECT_EQ(Location::mecca().countryCode, "SA");
    EXPECT_EQ(Location::london().countryCode, "GB");
    // Comparing addresses shows that repeated calls hand out the same object, not a fresh copy.
    EXPECT_EQ(&Location::mecca(), &Location::mecca());
}

TEST(LocationTest, ValidityNeedsFiniteCoordinatesInRangeAndAKnownZone)
{
    struct Case {
        double latitude;
        double longitude;
        const char* zone;
        bool valid;
    };
    // The limits themselves are valid: latitude 90 passes and 90.0001 does not. Zone names must
    // match exactly, including upper and lower case, so "europe/london" fails.
    const std::vector<Case> cases{
        {51.5074, -0.1278, "Europe/London", true},
        {90, -180, "Europe/London", true},
        {-90, 180, "Asia/Riyadh", true},
        {90.0001, 0, "Europe/London", false},
        {0, -180.0001, "Europe/London", false},
        {notANumber, 0, "Europe/London", false},
        {0, notANumber, "Europe/London", false},
        {infinity, 0, "Europe/London", false},
        {0, -infinity, "Europe/London", false},
        {51.5, 0, "Europe/Londn", false},
        {51.5, 0, "", false},
        {51.5, 0, "europe/london", false},
    };
    for (const auto& [latitude, longitude, zone, valid] : cases) {
        SCOPED_TRACE(std::to_string(latitude) + ", " + std::to_string(longitude) + ", " + zone);
        EXPECT_EQ(place(latitude, longitude, zone).isValid(), valid);
    }
}

TEST(LocationTest, AZoneThatNamesNoZoneFallsBackToTheSystemZone)
{
    EXPECT_EQ(Location::london().timeZone().identifier(), "Europe/London");
    const Location misspelt = place(51.5, 0, "Europe/Londn");
    // timeZone() still has to return a usable zone when isValid() would be false, so callers get
    // the system's own.
    EXPECT_EQ(misspelt.timeZone(), TimeZone::current());
    EXPECT_EQ(misspelt.timeZoneIdentifier, "Europe/Londn"); // kept as given
}

TEST(LocationTest, QiblaBearingsMatchPublishedValues)
{
    // Published great-circle Qibla bearings, degrees clockwise from true north.
    struct City {
        const char* name;
        double latitude;
        double longitude;
        double bearing;
    };
    const std::vector<City> cities{
        {"London", 51.5074, -0.1278, 118.99},
        {"New York", 40.7128, -74.0060, 58.48},
        {"Jakarta", -6.2088, 106.8456, 295.15},
        {"Tokyo", 35.6762, 139.6503, 293.00},
        {"Istanbul", 41.0082, 28.9784, 151.62},
        {"Cairo", 30.0444, 31.2357, 136.14},
        {"Sydney", -33.8688, 151.2093, 277.50},
    };
    for (const auto& city : cities) {
        SCOPED_TRACE(city.name);
        // The published values have two decimals, and 0.02 degrees leaves room for that rounding
        // and for slightly different coordinates.
        EXPECT_NEAR(place(city.latitude, city.longitude).qiblaDirection(), city.bearing, 0.02);
    }
    EXPECT_NEAR(Location::london().kaabaDistanceKilometers(), 4793.8, 0.1);
    // Compared exactly: at the Kaaba's own coordinates no rounding residue may remain.
    EXPECT_EQ(Location::mecca().kaabaDistanceKilometers(), 0.0);
    // The far side of the Earth: half the circumference.
    EXPECT_NEAR(place(-21.4225, 39.8262 - 180).kaabaDistanceKilometers(), 20015.1, 0.1);
}

TEST(LocationTest, QiblaBearingIsAlwaysInRangeAndZeroWithoutNumbers)
{
    // Tries the eight pairs in which at least one coordinate is not finite; the one finite pair,
    // 10 and 10, is skipped. The result must be exactly 0, since NaN would fail the comparison.
    for (double latitude : {notANumber, infinity, 10.0}) {
        for (double longitude : {notANumber, -infinity, 10.0}) {
            if (std::isfinite(latitude) && std::isfinite(longitude)) {
                continue;
            }
            EXPECT_EQ(place(latitude, longitude).qiblaDirection(), 0.0) << latitude << ", " << longitude;
        }
    }
    // The grid of 13 by 19 points includes both poles and both sides of the 180th meridian. The
    // upper bound is exclusive: due north has to come out as 0 and not as 360.
    for (int latitude = -90; latitude <= 90; latitude += 15) {
        for (int longitude = -180; longitude <= 180; longitude += 20) {
            const double bearing = place(latitude, longitude).qiblaDirection();
            EXPECT_GE(bearing, 0.0);
            EXPECT_LT(bearing, 360.0);
        }
    }
    // West of the Kaaba's meridian the bearing is east of north and the other way round.
    EXPECT_NEAR(place(0, 39.98).qiblaDirection(), 359.61, 0.01);
}

TEST(LocationTest, JsonIsByteForByteAndLeavesOutAnAbsentCode)
{
    const Location london = Location::london();
    // Comparing the dumped text also fixes the order of the keys, which comparing parsed values
    // might not.
    EXPECT_EQ(london.toJson().dump(),
        R"({"name":"London, United Kingdom","latitude":51.5074,"longitude":-0.1278,)"
        R"("timeZoneIdentifier":"Europe/London","countryCode":"GB"})");
    EXPECT_EQ(Location::fromJson(london.toJson()), london);

    // A blank country code is stored as absent, and the key is then left out instead of written as
    // null. The whole longitude 170 is still written as 170.0.
    const Location noCode("Mid-ocean", -12.5, 170, "Pacific/Fiji", " ");
    EXPECT_EQ(noCode.toJson().dump(),
        R"({"name":"Mid-ocean","latitude":-12.5,"longitude":170.0,"timeZoneIdentifier":"Pacific/Fiji"})");
    EXPECT_EQ(Location::fromJson(noCode.toJson()), noCode);
}

TEST(LocationTest, StrictReadingTakesValuesAsStoredAndFailsOnABadRequiredKey)
{
    // The latitude is written as an integer on purpose, since whole numbers must read as doubles.
    // The zone does not exist, which reading accepts because validity is a separate question.
    const std::string valid = R"("name":"X","latitude":1,"longitude":2.5,"timeZoneIdentifier":"Nowhere/Zone")";
    struct Case {
        std::string text;
        std::optional<std::string> countryCode; // when it reads
        std::string failingPath;                // empty when it reads
    };
    // A key with a value of the wrong type is reported under its own name, while a missing key is
    // reported at the object that lacks it, here "<root>". For the optional country code, null
    // counts as absent but a number is an error.
    const std::vector<Case> cases{
        {"{" + valid + "}", std::nullopt, ""},
        {"{" + valid + R"(,"countryCode":" gb "})", " gb ", ""}, // not normalised when read
        {"{" + valid + R"(,"countryCode":null})", std::nullopt, ""},
        {"{" + valid + R"(,"extra":[1,2]})", std::nullopt, ""},
        {"{" + valid + R"(,"countryCode":44})", std::nullopt, "countryCode"},
        {R"({"latitude":1,"longitude":2,"timeZoneIdentifier":"UTC"})", std::nullopt, "<root>"},
        {R"({"name":"X","latitude":"1","longitude":2,"timeZoneIdentifier":"UTC"})", std::nullopt, "latitude"},
        {R"({"name":"X","latitude":1,"longitude":null,"timeZoneIdentifier":"UTC"})", std::nullopt, "longitude"},
        {R"({"name":"X","latitude":1,"longitude":true,"timeZoneIdentifier":"UTC"})", std::nullopt, "longitude"},
        {R"({"name":"X","latitude":1,"longitude":2,"timeZoneIdentifier":7})", std::nullopt, "timeZoneIdentifier"},
        {R"({"name":["X"],"latitude":1,"longitude":2,"timeZoneIdentifier":"UTC"})", std::nullopt, "name"},
        {"null", std::nullopt, "<root>"},
        {"[]", std::nullopt, "<root>"},
        {R"("London")", std::nullopt, "<root>"},
    };
    for (const auto& [text, countryCode, failingPath] : cases) {
        SCOPED_TRACE(text);
        const Json value = json::parse(text);
        if (failingPath.empty()) {
            const Location location = Location::fromJson(value);
            EXPECT_EQ(location.countryCode, countryCode);
            EXPECT_EQ(location.timeZoneIdentifier, "Nowhere/Zone");
            EXPECT_EQ(location.latitude, 1.0);
            continue;
        }
        // Caught by hand because the path inside the error matters, not just its type. If nothing
        // is thrown, ADD_FAILURE reports that the bad text was read.
        try {
            Location::fromJson(value);
            ADD_FAILURE() << "read";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.codingPath(), failingPath);
        }
    }
}
