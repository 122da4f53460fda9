// Loads a whole content folder: the Arabic text, one translation with footnotes, the
// transliteration, the feelings and the adhkar. The staged content folder is used when the
// build has one; otherwise a generated folder of full size (6236 verses of realistic length)
// stands in. The peak memory of the process is printed at the end.

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "Content/ContentLibrary.h"
#include "Content/ContentResources.h"
#include "Support/Json.h"

using namespace kestrivalon;

namespace {

// Indexed by surah number minus one, so surah 2 is verseCounts[1], 286 verses. The counts add up
// to the 6236 that writeTranslation uses as its loop bound; the Arabic file and the translations
// only cover the same verses while the two agree.
constexpr std::int64_t verseCounts[114] = {7, 286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128,
    111, 110, 98, 135, 112, 78, 118, 64, 77, 227, 93, 88, 69, 60, 34, 30, 73, 54, 45, 83, 182, 88, 75, 85, 54, 53, 89,
    59, 37, 35, 38, 29, 18, 45, 60, 49, 62, 55, 78, 96, 29, 22, 24, 13, 14, 11, 11, 18, 12, 12, 30, 52, 52, 44, 28, 28,
    20, 56, 40, 31, 50, 40, 46, 42, 29, 19, 36, 25, 22, 17, 19, 26, 30, 20, 15, 21, 11, 8, 8, 19, 5, 8, 8, 11, 11, 8, 3,
    9, 5, 4, 7, 3, 6, 3, 5, 4, 5, 6};

// Deterministic lengths spread like real verses: mostly short, some very long.
class Lengths {
public:
    // The squared term averages one third over [0, 1), so the factor averages 0.25 + 0.75 = 1 and
    // runs from 0.25 to just under 2.5. A mean of 225 therefore gives lengths from 56 to 562.
    std::size_t next(std::size_t mean)
    {
        // Unsigned overflow wraps modulo 2^64, which this step relies on; a signed state would
        // make it undefined.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 bits leaves 53, as many as a double holds exactly, so the quotient stays
        // below 1.
        const double unit = static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
        // Skewed towards short verses with a long tail, averaging about `mean`.
        return static_cast<std::size_t>(static_cast<double>(mean) * (0.25 + 2.25 * unit * unit));
    }

private:
    std::uint64_t m_state = 42;
};

// "<prefix><first>-<second>", built by appending (g++ 12 warns falsely on chains of "+").
std::string numbered(const char* prefix, int first, char separator, int second)
{
    std::string text(prefix);
    text += std::to_string(first);
    text += separator;
    text += std::to_string(second);
    return text;
}

// Appends whole words only, so a UTF-8 character is never split and the result may exceed `bytes`
// by up to one word less a byte. `word` must not be empty, or the loop would not end.
std::string repeatedText(const std::string& word, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes) {
        text += word;
    }
    return text;
}

std::filesystem::path generateFolder()
{
    // mkdtemp replaces the six X's in this buffer, so the string must be modifiable and the folder
    // path is taken from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrivalon-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::filesystem::path folder(pattern);
    // One generator feeds the Arabic and both translations in turn, so reordering these writes, or
    // adding a call to next() between them, changes every length drawn later.
    Lengths lengths;

    // Uthmani Arabic averages about 225 bytes a line; English about 170, with a note on a
    // third of the verses; the transliteration about 150.
    {
        std::ofstream quran(folder / "quran.txt", std::ios::binary);
        quran << "# generated for the benchmark\n";
        for (std::int64_t surah = 1; surah <= 114; ++surah) {
            for (std::int64_t ayah = 1; ayah <= verseCounts[surah - 1]; ++ayah) {
                quran << surah << '|' << ayah << '|' << repeatedText("بِسْمِ ٱللَّهِ ", lengths.next(225)) << '\n';
            }
        }
    }
    // Verses are stored as one flat array in running order, without surah or ayah numbers.
    // Footnotes run parallel to it: a verse without a note gets an empty string to keep the
    // positions aligned. Notes fall on indices 0, 3, ... 6234, which makes 2079.
    const auto writeTranslation = [&](const char* name, const char* id, std::size_t mean, bool notes) {
        Json text = Json::array();
        Json footnotes = Json::array();
        for (std::int64_t index = 0; index < 6236; ++index) {
            text.push_back(repeatedText("In the name of God, ", lengths.next(mean)));
            footnotes.push_back(notes && index % 3 == 0 ? repeatedText("A note. ", lengths.next(200)) : "");
        }
        Json file{{"id", id}, {"version", "1.0"}, {"text", std::move(text)}};
        if (notes) {
            file["footnotes"] = std::move(footnotes);
        }
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the next one is begun.
        std::ofstream(folder / name, std::ios::binary) << file.dump();
    };
    writeTranslation("en.json", "english_test", 170, true);
    writeTranslation("transliteration.json", "transliteration", 150, false);

    const auto source = [](const char* id, const char* file, const char* kind) {
        return Json{{"id", id}, {"file", file}, {"kind", kind}, {"name", id}, {"license", "test"},
            {"url", "https://example.org/"}, {"downloaded", "today"}, {"sha256", "00"}};
    };
    // The translation needs three more fields than the other sources; they must be set before
    // `english` is copied into the list below.
    Json english = source("english_rwwad", "en.json", "translation");
    english["language"] = "en";
    english["translator"] = "Translators";
    english["version"] = "1.0";
    const Json sources{{"version", 1},
        {"sources", {source("tanzil-uthmani", "quran.txt", "quran"), english,
                        source("transliteration", "transliteration.json", "transliteration")}}};
    std::ofstream(folder / "sources.json") << sources.dump(1);

    Json feelings = Json::array();
    for (int index = 0; index < 24; ++index) {
        Json passages = Json::array();
        for (int passage = 1; passage <= 8; ++passage) {
            // Passage 1 refers to "2:1-3" and passage 8 to "9:8-10". Surahs 2 to 9 all have at
            // least 75 verses, so every reference points to verses that exist.
            passages.push_back({{"id", numbered("f", index, '-', passage)},
                {"ref", numbered(std::to_string(passage + 1).append(":").c_str(), passage, '-', passage + 2)},
                {"note", "A short note on the passage."}, {"reviewed_by", "Reviewer"}, {"reviewed_at", "2025-01"}});
        }
        feelings.push_back({{"id", "feeling" + std::to_string(index)}, {"title", "Feeling"}, {"heading", "Heading"},
            {"symbol", "leaf"}, {"keywords", {"worried", "anxious", "can't sleep", "afraid"}},
            {"keywords_by_language", {{"ru", {"тревога", "страх"}}, {"uz", {"qoʻrquv"}}}}, {"passages", passages},
            {"dua", {{"id", "dua" + std::to_string(index)}, {"title", "Dua"}, {"ref", "2:286"}}}});
    }
    std::ofstream(folder / "feelings.json") << Json{{"version", 1}, {"feelings", feelings}}.dump(1);

    Json categories = Json::array();
    for (int index = 0; index < 10; ++index) {
        Json items = Json::array();
        for (int item = 0; item < 12; ++item) {
            // These entries name no verses and carry their own Arabic text instead, at a fixed
            // length of about 300 bytes that draws nothing from `lengths`.
            items.push_back({{"id", numbered("c", index, '-', item)}, {"title", "Dhikr"},
                {"refs", Json::array()}, {"repeat", 3}, {"when", "Morning and evening"},
                {"source", {{"book", "Sahih Muslim"}, {"number", "2723"}, {"url", "https://sunnah.com/muslim:2723"}}},
                {"arabic", {{"text", repeatedText("أَمْسَيْنَا وَأَمْسَى الْمُلْكُ لِلَّهِ ", 300)}, {"kind", "dua"}}}});
        }
        categories.push_back({{"id", "category" + std::to_string(index)}, {"title", "Category"}, {"symbol", "sun"},
            {"items", items}});
    }
    std::ofstream(folder / "adhkar.json") << Json{{"version", 1}, {"categories", categories}}.dump(1);
    return folder;
}

// Owns the folder only when it generated it. A copy would also delete the folder in its
// destructor, so folder() hands out a reference.
struct BenchmarkFolder {
    std::filesystem::path path;
    bool generated = false;

    BenchmarkFolder()
    {
        // A staged folder without sources.json counts as absent, and the generated one is used.
        if (const auto staged = ContentResources::folder(); staged && std::filesystem::exists(*staged / "sources.json")) {
            path = *staged;
        } else {
            path = generateFolder();
            generated = true;
        }
    }
    ~BenchmarkFolder()
    {
        // The flag keeps a staged folder, which belongs to the build, from being deleted at exit.
        if (generated) {
            std::filesystem::remove_all(path);
        }
    }
};

BenchmarkFolder& folder()
{
    // Built on the first call and destroyed after main returns, so the benchmark and the size
    // count in main see the same files.
    static BenchmarkFolder instance;
    return instance;
}

void loadContent(benchmark::State& state)
{
    // Fetched before the loop so that generating the files is not timed.
    const auto& content = folder();
    for (auto _ : state) {
        // The library lives for one round, so each timing covers the load, one verse lookup and
        // the release of the library.
        auto library = ContentLibrary::load(content.path, "en");
        if (!library) {
            state.SkipWithError(library.error().description().c_str());
            return;
        }
        benchmark::DoNotOptimize(library->quran().verse(VerseKey{2, 255}));
    }
    state.SetLabel(content.generated ? "generated full-size folder" : content.path.string());
}
BENCHMARK(loadContent)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the flags it knows; anything left ends the run before a
    // folder is generated.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::uintmax_t bytes = 0;
    // The files one English load reads, under the generated folder's names or the shipped ones.
    for (const char* name : {"quran.txt", "en.json", "quran-uthmani.txt", "english_saheeh.json", "sources.json",
             "transliteration.json", "feelings.json", "adhkar.json"}) {
        std::error_code error;
        const auto size = std::filesystem::file_size(folder().path / name, error);
        // Names from both folder layouts are tried, so some are expected to be missing. file_size
        // then returns the largest uintmax_t, which must not enter the sum.
        bytes += error ? 0 : size;
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, hence one division by 1024 where the byte count needs two. It
    // is the highest value over the whole run, so generating the folder counts towards it too.
    std::printf("content files: %.2f MB\npeak RSS of the process: %.1f MB (target 40 MB)\n",
        static_cast<double>(bytes) / (1024.0 * 1024.0), static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
