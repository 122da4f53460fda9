#include <benchmark/benchmark.h>

#include "Location/Location.h"
#include "Prayer/PrayerClock.h"
#include "Support/Calendar.h"

using namespace kestrivalon;

namespace {

// London with its recommended settings, as the application builds them at each recompute.
PrayerTimesCalculator londonCalculator()
{
    PrayerSettings settings = PrayerSettings::recommended("GB");
    settings.asrMethod = AsrMethod::hanafi;
    return PrayerTimesCalculator(Location::london(), settings);
}

// The instant moves on by 7 h 13 min each round, so that the status lands in every part of
// the day and on new days of the year.
Date nextInstant(Date date)
{
    return date + (7 * 60 + 13) * 60.0;
}

// A fresh clock each time, as the application makes one every minute: building the
// calculator (the zone looked up) and the status with its own schedule cache.
void statusOfAFreshClock(benchmark::State& state)
{
    const PrayerSettings settings = londonCalculator().settings();
    Date now = Calendar::gregorianUTC().date(2025, 1, 1, 0, 0);
    for (auto _ : state) {
        const PrayerClock clock(PrayerTimesCalculator(Location::london(), settings));
        benchmark::DoNotOptimize(clock.status(now));
        now = nextInstant(now);
    }
}

// The ten events after an instant, sunrise included.
void tenUpcomingEvents(benchmark::State& state)
{
    const PrayerClock clock(londonCalculator());
    Date now = Calendar::gregorianUTC().date(2025, 1, 1, 0, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(clock.upcomingEvents(now, 10, true));
        now = nextInstant(now);
    }
}

} // namespace

BENCHMARK(statusOfAFreshClock)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(tenUpcomingEvents)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
