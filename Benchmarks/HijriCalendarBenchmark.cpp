#include <benchmark/benchmark.h>

#include "Hijri/HijriCalendar.h"
#include "Hijri/IslamicDays.h"
#include "Prayer/LocalDay.h"

using namespace kestrivalon;

namespace {

const TimeZone& riyadh()
{
    static const TimeZone zone = *TimeZone::named("Asia/Riyadh");
    return zone;
}

// One instant to a Hijri date, as the app model and the planner ask for it.
void hijriDate(benchmark::State& state)
{
    const HijriCalendar calendar(1, true);
    const Date maghrib = LocalDay(2025, 3, 7).noon(riyadh()) + 6 * 3600;
    const Date start = LocalDay(2025, 3, 7).noon(riyadh());
    calendar.date(start, riyadh(), maghrib); // the month table is built once, outside the timing
    long long day = 0;
    for (auto _ : state) {
        // A different day each time, over ten years.
        benchmark::DoNotOptimize(calendar.date(start + static_cast<double>(day % 3650) * 86'400, riyadh(), maghrib));
        ++day;
    }
}
BENCHMARK(hijriDate);

// The Today page's list: a walk of up to 400 days.
void comingIslamicDays(benchmark::State& state)
{
    const HijriCalendar calendar(0, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(IslamicDays::upcoming(LocalDay(2025, 6, 20), riyadh(), calendar, 5, 400));
    }
}
BENCHMARK(comingIslamicDays)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
