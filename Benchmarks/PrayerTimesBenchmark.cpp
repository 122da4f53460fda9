#include <benchmark/benchmark.h>

#include "PrayerTimes/PrayerTimes.h"

using namespace prayertimes;

namespace {

const Coordinates london{51.5074, -0.1278};

CalculationParameters parameters()
{
    CalculationParameters result = CalculationParameters::preset(CalculationMethod::moonsightingCommittee);
    result.asrSchool = AsrSchool::hanafi;
    return result;
}

// One day's six times, the date moving through the year so that no two calls are alike.
void oneDay(benchmark::State& state)
{
    const CalculationParameters input = parameters();
    int dayOfYear = 0;
    for (auto _ : state) {
        dayOfYear = dayOfYear % 365 + 1;
        benchmark::DoNotOptimize(PrayerTimes::calculate(london, {2025, 1, dayOfYear}, input));
    }
}

// Every day of one year at one place.
void wholeYear(benchmark::State& state)
{
    const CalculationParameters input = parameters();
    for (auto _ : state) {
        for (int dayOfYear = 1; dayOfYear <= 365; ++dayOfYear) {
            benchmark::DoNotOptimize(PrayerTimes::calculate(london, {2025, 1, dayOfYear}, input));
        }
    }
}

} // namespace

BENCHMARK(oneDay)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);
BENCHMARK(wholeYear)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
