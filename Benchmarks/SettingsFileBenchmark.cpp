// Opens settings files of 10,000, 40,000 and 160,000 keys (each key a small JSON value or a
// record stored as bytes, as the settings store keeps them), and saves one change to each. Both
// read or write the whole file, so their times should grow linearly with the number of keys:
// the complexity line at the end says how well they fit. Opens a file with a tracker of none,
// ten, a hundred and over five hundred years, and reads the tracker, as the start does; saves such
// a tracker after one change.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "Settings/FileUserDefaults.h"
#include "Settings/SettingsStore.h"
#include "Tracker/PrayerLog.h"

using namespace kestrivalon;

namespace {

// A settings file of `keys` keys in the stored form, written directly (saving key by key would
// rewrite the whole file each time).
QByteArray settingsFile(std::int64_t keys)
{
    const QByteArray record = QByteArray(R"({"day":{"year":2026,"month":12,"day":16},"prayers":["fajr","dhuhr"]})").toBase64();
    QByteArray text = R"({"version": 1, "values": {)";
    for (std::int64_t key = 0; key < keys; ++key) {
        text += (key == 0 ? "\n" : ",\n");
        text += "\"setting." + QByteArray::number(key * 7919 % keys) + "\": ";
        if (key % 2 == 0) {
            text += R"({"value": {"enabled": true, "minutes": )" + QByteArray::number(key) + R"(, "name": "Asr"}})";
        } else {
            text += R"({"data": ")" + record + "\"}";
        }
    }
    text += "\n}}\n";
    return text;
}

class SettingsFile {
public:
    explicit SettingsFile(std::int64_t keys)
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(settingsFile(keys)) < 0) {
            std::abort();
        }
    }
    QString path() const { return m_folder.filePath(QStringLiteral("defaults.json")); }

private:
    QTemporaryDir m_folder;
};

void openSettingsFile(benchmark::State& state)
{
    const SettingsFile file(state.range(0));
    for (auto _ : state) {
        const FileUserDefaults defaults(file.path());
        benchmark::DoNotOptimize(defaults.object("setting.0"));
    }
    state.SetComplexityN(state.range(0));
}

void saveOneChange(benchmark::State& state)
{
    const SettingsFile file(state.range(0));
    FileUserDefaults defaults(file.path());
    std::int64_t change = 0;
    for (auto _ : state) {
        defaults.set(Json(++change), "setting.0");
    }
    state.SetComplexityN(state.range(0));
}

PrayerLog trackerOf(std::int64_t days)
{
    PrayerLog log;
    LocalDay day(2016, 1, 1);
    for (std::int64_t index = 0; index < days; ++index, day = day.adding(1)) {
        for (const PrayerName prayer : prayers) {
            log.set(PrayerAnswer::prayed, prayer, day);
        }
    }
    return log;
}

// One answer changed in a tracker of `days` days and the tracker saved, as marking a prayer
// does: its text, the file written and synced. It must grow linearly with the days.
void saveTracker(benchmark::State& state)
{
    QTemporaryDir folder;
    FileUserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    SettingsStore store(defaults);
    PrayerLog log = trackerOf(state.range(0));
    bool late = false;
    for (auto _ : state) {
        late = !late;
        log.set(late ? PrayerAnswer::late : PrayerAnswer::prayed, PrayerName::fajr, LocalDay(2016, 1, 1));
        store.savePrayerLog(log);
    }
    state.SetComplexityN(state.range(0));
}

// What the start does with a tracker of `days` days (every prayer marked): opens the file and
// reads the tracker through the settings store. Ten years (3,650 days) should cost the first
// window well under 50 ms more than no tracker; the cost must grow linearly with the days.
void openWithTracker(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    {
        FileUserDefaults written(path);
        SettingsStore(written).savePrayerLog(trackerOf(state.range(0)));
    }
    std::size_t days = 0;
    for (auto _ : state) {
        FileUserDefaults defaults(path);
        days = SettingsStore(defaults).loadPrayerLog().days().size();
    }
    if (days != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the tracker did not read back");
    }
    // The fit cannot take a size of nothing: no tracker counts as one day.
    state.SetComplexityN(std::max<std::int64_t>(state.range(0), 1));
}

} // namespace

BENCHMARK(openWithTracker)->Arg(0)->Arg(3'650)->Arg(36'500)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(saveTracker)->Arg(3'650)->Arg(36'500)->Arg(200'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(openSettingsFile)->Arg(10'000)->Arg(40'000)->Arg(160'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(saveOneChange)->Arg(10'000)->Arg(40'000)->Arg(160'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
