// Saves the settings holding the largest mosque timetable the import accepts, as every settings
// change does on the main thread: the whole record is encoded and the settings file written and
// synced. The goal is under 50 ms a save. The encoding alone is measured beside it, to tell
// the two costs apart, and so is the parse of the largest text the import takes before it
// counts the days, which also runs on the main thread. So are the saves after a stored timetable
// beyond that bound was read and cut.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <map>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "Model/AppSettings.h"
#include "Settings/FileUserDefaults.h"
#include "Settings/SettingsStore.h"
#include "SettingsWindow/MosqueTimetableTexts.h"
#include "Support/TimeZone.h"
#include "Timetable/MosqueTimetableBound.h"
#include "Timetable/MosqueTimetableParser.h"

using namespace kestrivalon;

namespace {

ClockTime at(int hour, int minute)
{
    return *ClockTime::make(hour, minute);
}

// Every column filled, so each day is as large as a day can be.
AppSettings settingsWithTimetableOf(std::size_t count)
{
    const TimeZone utc = TimeZone::utc();
    std::map<LocalDay, MosqueDay> days;
    const Date first = utc.instantOf(2026, 1, 1, 12);
    for (std::size_t index = 0; index < count; ++index) {
        const int shift = static_cast<int>(index % 40);
        const LocalDay day = LocalDay::containing(first + 86'400.0 * static_cast<double>(index), utc);
        days.emplace(day,
            MosqueDay(at(5, 10 + shift), at(6, 40 + shift % 20), at(12, 5), at(15, 20 + shift % 30), at(18, 1),
                at(19, 30),
                {{PrayerName::fajr, at(5, 55)}, {PrayerName::dhuhr, at(12, 30)}, {PrayerName::asr, at(15, 55)},
                    {PrayerName::maghrib, at(18, 10)}, {PrayerName::isha, at(19, 45)}}));
    }
    AppSettings settings;
    settings.mosqueTimetable = MosqueTimetable("Central Mosque", std::move(days), {at(12, 30), at(13, 30)});
    settings.useMosqueTimetable = true;
    return settings;
}

AppSettings settingsWithLargestTimetable()
{
    return settingsWithTimetableOf(MosqueTimetableTexts::maximumDays);
}

void saveSettingsWithLargestTimetable(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::abort();
    }
    FileUserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    SettingsStore store(defaults);
    AppSettings settings = settingsWithLargestTimetable();
    bool on = false;
    for (auto _ : state) {
        // One small change a save, as a switch in a pane makes.
        settings.showLevelHUD = (on = !on);
        store.save(settings);
    }
    if (store.load() != settings) {
        state.SkipWithError("the saved settings do not read back");
    }
}

// A stored timetable of 100,000 days (an earlier version's, or edited by hand) is cut when it is
// read, and the whole record kept apart: every later save is as quick as with the largest
// timetable the import takes.
void saveAfterReadingAStoredTimetableOf100000Days(benchmark::State& state)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::abort();
    }
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    {
        FileUserDefaults written(path);
        SettingsStore(written).save(settingsWithTimetableOf(100'000));
    }
    FileUserDefaults defaults(path);
    SettingsStore store(defaults);
    AppSettings settings = store.load();
    boundTimetable(store, settings, LocalDay(2030, 1, 1));
    if (!settings.mosqueTimetable || settings.mosqueTimetable->days.size() != maximumTimetableDays) {
        state.SkipWithError("the stored timetable was not read and cut");
        return;
    }
    bool on = false;
    for (auto _ : state) {
        settings.showLevelHUD = (on = !on);
        store.save(settings);
    }
}

void encodeSettingsWithLargestTimetable(benchmark::State& state)
{
    const AppSettings settings = settingsWithLargestTimetable();
    for (auto _ : state) {
        benchmark::DoNotOptimize(settings.toJson().dump());
    }
}

// Rows of the largest pasted text the import parses (it then refuses the days beyond the bound).
void parseLargestAcceptedText(benchmark::State& state)
{
    std::string text = "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha,Fajr Iqamah,Dhuhr Iqamah,Asr Iqamah,Maghrib Iqamah,"
                       "Isha Iqamah,Jumuah\n";
    const auto limit = static_cast<std::size_t>(MosqueTimetableTexts::maximumFileSize);
    for (int day = 0; text.size() < limit - 100; ++day) {
        char row[160];
        const int length = std::snprintf(row, sizeof row, "%02d/%02d/%04d,05:53,07:20,11:58,13:40,15:57,17:35,06:15,12:30,"
            "14:00,16:05,19:45,13:15\n", day % 28 + 1, day / 28 % 12 + 1, 2026 + day / 336);
        text.append(row, static_cast<std::size_t>(length));
    }
    std::size_t days = 0;
    for (auto _ : state) {
        days = MosqueTimetableParser::parse(text, "Largest").timetable.days.size();
    }
    state.counters["days"] = static_cast<double>(days);
}

} // namespace

BENCHMARK(saveSettingsWithLargestTimetable)->Unit(benchmark::kMillisecond);
BENCHMARK(saveAfterReadingAStoredTimetableOf100000Days)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeSettingsWithLargestTimetable)->Unit(benchmark::kMillisecond);
BENCHMARK(parseLargestAcceptedText)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
