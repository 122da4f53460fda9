// The place search over the staged place index (every GeoNames place of 1,000 people or more, with
// libgeonames' names): opening the mapped file, the suggestions for one typed query, the first
// query's answer from the field's opening with the file in the page cache and with it evicted, and
// the memory the mapping brings in.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Location/PlaceIndexSource.h"

using namespace kestrivalon;

namespace {

// Resident memory of the process in MiB, from /proc/self/status: all of it, and the part that is
// pages of mapped files.
struct Resident {
    double total = 0.0;
    double files = 0.0;
};

Resident resident()
{
    std::ifstream status("/proc/self/status");
    Resident found;
    for (std::string line; std::getline(status, line);) {
        const auto kilobytes = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024.0; };
        if (line.starts_with("VmRSS:")) {
            found.total = kilobytes();
        } else if (line.starts_with("RssFile:")) {
            found.files = kilobytes();
        }
    }
    return found;
}

MappedPlaceIndexSource source()
{
    return MappedPlaceIndexSource(MappedPlaceIndexSource::defaultFile(), "en_US");
}

// Drops the index file's pages from the page cache, as after a restart of the machine.
void evictIndexFile()
{
    const int descriptor = ::open(MappedPlaceIndexSource::defaultFile().c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fdatasync(descriptor);
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }
}

const PlaceIndex& index()
{
    static const PlaceIndex opened = source().openIndex();
    return opened;
}

void openIndex(benchmark::State& state)
{
    for (auto _ : state) {
        const PlaceIndex opened = source().openIndex();
        benchmark::DoNotOptimize(opened.size());
    }
    state.counters["places"] = static_cast<double>(index().size());
}
BENCHMARK(openIndex)->Unit(benchmark::kMillisecond);

// One keystroke's search: from the first letter (the widest range of names) to whole names,
// accents, other scripts and a qualifier. Goal: at most 1 ms each.
const std::vector<std::string> queries{"m", "ma", "mak", "makkah", "s", "sao p", "zürich", "istanbul", "مكة",
    "new york", "paris, fr", "woodbridge, eng", "xyzzy"};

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

// The first query's whole road: a place search opens the index when the field is made, so its
// first suggestions wait for the opening and one search (the first letter, the widest). Goal: at
// most 50 ms with the file in the page cache, 300 ms with it evicted (range 1).
void firstAnswer(benchmark::State& state)
{
    const bool cold = state.range(0) == 1;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            evictIndexFile();
            state.ResumeTiming();
        }
        const PlaceIndex opened = source().openIndex();
        benchmark::DoNotOptimize(opened.search("m", 4));
        benchmark::DoNotOptimize(opened.search("ma", 4));
    }
    state.SetLabel(cold ? "evicted" : "in the page cache");
    state.counters["goalMs"] = cold ? 300 : 50;
}
BENCHMARK(firstAnswer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The memory a session of typing brings in: the pages the queries touched, shared with the page
// cache, and the program's own memory besides.
void typingSession(benchmark::State& state)
{
    Resident before;
    Resident after;
    for (auto _ : state) {
        state.PauseTiming();
        before = resident();
        state.ResumeTiming();
        const PlaceIndex opened = source().openIndex();
        for (const auto& query : queries) {
            for (std::size_t length = 1; length <= query.size(); ++length) {
                // Only whole characters, as they are typed.
                if (length < query.size() && (static_cast<unsigned char>(query[length]) & 0xc0) == 0x80) {
                    continue;
                }
                benchmark::DoNotOptimize(opened.search(query.substr(0, length), 4));
            }
        }
        state.PauseTiming();
        after = resident();
        state.ResumeTiming();
    }
    state.counters["rssGrowthMiB"] = after.total - before.total;
    state.counters["fileRssGrowthMiB"] = after.files - before.files;
}
BENCHMARK(typingSession)->Unit(benchmark::kMillisecond)->Iterations(1);

void nearestPlace(benchmark::State& state)
{
    const auto& searched = index();
    for (auto _ : state) {
        benchmark::DoNotOptimize(searched.nearest(50.7374, 7.0982, 150.0));
    }
}
BENCHMARK(nearestPlace)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
