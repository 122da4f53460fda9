#include <benchmark/benchmark.h>

#include "Location/Location.h"
#include "Prayer/LocalDay.h"
#include "Reminders/ReminderPlanner.h"

using namespace kestrivalon;

namespace {

// Every kind of note switched on, as a user who wants them all would have it.
ReminderSettings everyNote()
{
    return ReminderSettings({.sunnahFastReminders = true});
}

// What the app model does to arm its reminder timer: build a planner from the settings and
// ask for the next reminder. The instant moves through the year so that no two calls are alike.
void nextReminderFromFreshPlanner(benchmark::State& state)
{
    const ReminderSettings settings = everyNote();
    const Date start = LocalDay(2025, 1, 1).startDate(Location::london().timeZone());
    long long step = 0;
    for (auto _ : state) {
        const ReminderPlanner planner(PrayerClock(PrayerTimesCalculator(Location::london(), PrayerSettings{})),
            settings, RamadanSettings{}, HijriCalendar(0, true));
        // About 7 h 13 min apart, so the instant falls at every time of day.
        benchmark::DoNotOptimize(planner.nextReminder(start + static_cast<double>(step % 1'200) * 26'000.0));
        ++step;
    }
}

// Every reminder of thirty days.
void thirtyDays(benchmark::State& state)
{
    const ReminderPlanner planner(PrayerClock(PrayerTimesCalculator(Location::london(), PrayerSettings{})),
        everyNote(), RamadanSettings{}, HijriCalendar(0, true));
    const Date start = LocalDay(2025, 3, 1).startDate(Location::london().timeZone());
    for (auto _ : state) {
        benchmark::DoNotOptimize(planner.reminders(start, start + 30 * 86'400.0));
    }
}

} // namespace

BENCHMARK(nextReminderFromFreshPlanner)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(thirtyDays)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
