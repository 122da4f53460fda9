#include "TestSupport/PrayerSoon.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "TestSupport/ModelHarness.h"

namespace kestrivalon::testing {

std::optional<PrayerSoon> placeWithDhuhrSoon(Date now, AppSettings settings)
{
    const Date target = now + 75;
    // Dhuhr follows the sun: four minutes earlier for each degree east.
    double longitude = std::remainder(15.0 * (12.0 - std::fmod(target.unixSeconds() / 3600.0, 24.0)), 360.0);
    for (int step = 0; step < 12; ++step) {
        const int hours = static_cast<int>(std::lround(longitude / 15.0));
        // The Etc zones count the other way round.
        const std::string zone = hours == 0
            ? std::string("Etc/UTC")
            : "Etc/GMT" + std::string(hours > 0 ? "-" : "+") + std::to_string(std::abs(hours));
        settings.location = Location("Soon", 0, longitude, zone, std::nullopt);
        const Date dhuhr = modelFixtures::clockFor(settings).status(now)->today.dhuhr;
        const double early = dhuhr - now;
        // Prayer times fall on whole minutes: a window a minute wide always holds one.
        if (early >= 45 && early < 105) {
            return PrayerSoon{settings, dhuhr};
        }
        longitude += (early - 75) / 240.0;
    }
    return std::nullopt;
}

} // namespace kestrivalon::testing
