// The place search over the whole libgeonames gazetteer: reading and indexing it (done once, on a
// worker thread, in the application), the suggestions for one typed query, and the first query's
// answer counted from the start of the reading.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Location/GeonamesCitySource.h"
#include "Location/PlaceIndex.h"

using namespace kestrivalon;

namespace {

// Resident memory of the process, from /proc/self/statm.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

const PlaceIndex& index()
{
    static const PlaceIndex built = PlaceIndex::build(GeonamesCitySource("en_US").readCities());
    return built;
}

void readCities(benchmark::State& state)
{
    for (auto _ : state) {
        auto cities = GeonamesCitySource("en_US").readCities();
        benchmark::DoNotOptimize(cities.data());
    }
}
BENCHMARK(readCities)->Unit(benchmark::kMillisecond)->Iterations(3);

// The library's cities alone, without any catalogue of names.
void readLibraryOnly(benchmark::State& state)
{
    for (auto _ : state) {
        auto cities = GeonamesCitySource("en_US", "/nonexistent").readCities();
        benchmark::DoNotOptimize(cities.data());
    }
}
BENCHMARK(readLibraryOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// Folding every spelling, as the index does, and how many of them are distinct or ASCII.
void foldSpellings(benchmark::State& state)
{
    const auto cities = GeonamesCitySource("en_US").readCities();
    std::vector<std::string> spellings;
    for (const auto& city : cities) {
        spellings.insert(spellings.end(), city.spellings.begin(), city.spellings.end());
    }
    for (auto _ : state) {
        for (const auto& spelling : spellings) {
            benchmark::DoNotOptimize(PlaceIndex::fold(spelling));
        }
    }
    std::vector<std::string> distinct = spellings;
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    state.counters["spellings"] = static_cast<double>(spellings.size());
    state.counters["distinct"] = static_cast<double>(distinct.size());
    state.counters["ascii"] = static_cast<double>(std::ranges::count_if(distinct, [](const std::string& text) {
        return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }));
}
BENCHMARK(foldSpellings)->Unit(benchmark::kMillisecond)->Iterations(1);

void buildIndex(benchmark::State& state)
{
    const auto cities = GeonamesCitySource("en_US").readCities();
    std::size_t spellings = 0;
    for (const auto& city : cities) {
        spellings += city.spellings.size();
    }
    std::size_t bytes = 0;
    double residentGrowth = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = cities;
        const double before = residentMegabytes();
        state.ResumeTiming();
        const auto built = PlaceIndex::build(std::move(copy));
        state.PauseTiming();
        residentGrowth = residentMegabytes() - before;
        bytes = built.memoryBytes();
        state.ResumeTiming();
        benchmark::DoNotOptimize(built.size());
    }
    state.counters["cities"] = static_cast<double>(cities.size());
    state.counters["spellings"] = static_cast<double>(spellings);
    state.counters["indexMiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["rssGrowthMiB"] = residentGrowth;
}
BENCHMARK(buildIndex)->Unit(benchmark::kMillisecond)->Iterations(3);

// One keystroke's search: from the first letter (the widest range of names) to whole names,
// accents, other scripts and a qualifier.
const std::vector<std::string> queries{"m", "ma", "mak", "makkah", "s", "sao p", "zürich", "istanbul", "مكة",
    "new york", "paris, fr", "xyzzy"};

void typedQuery(benchmark::State& state)
{
    const auto& query = queries[static_cast<std::size_t>(state.range(0))];
    const auto& searched = index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(searched.search(query, 4));
    }
    state.SetLabel(query);
}
BENCHMARK(typedQuery)->DenseRange(0, static_cast<int>(queries.size()) - 1)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// The first query's whole road: a place search starts reading the gazetteer when it is made (the
// window opening), so its first suggestions wait for the reading, the index and one search. Goal:
// at most 300 ms after the window opens on a warm cache; each later query at most 2 ms (above).
void firstAnswer(benchmark::State& state)
{
    for (auto _ : state) {
        const PlaceIndex built = PlaceIndex::build(GeonamesCitySource("en_US").readCities());
        benchmark::DoNotOptimize(built.search("mak", 4));
    }
    state.counters["goalMs"] = 300;
}
BENCHMARK(firstAnswer)->Unit(benchmark::kMillisecond)->Iterations(3);

void nearestCity(benchmark::State& state)
{
    const auto& searched = index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(searched.nearest(50.7374, 7.0982, 150.0));
    }
}
BENCHMARK(nearestCity)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
