#pragma once

// A full-size Quran text and content folders for the content tests, generated so that no large
// file has to live in the repository.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/Json.h"

namespace kestrivalon::testing {

// Verses of each surah, in order.
inline constexpr std::array<int, 114> ayahCounts{
    7, 286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98, 135, 112, 78, 118, 64,
    77, 227, 93, 88, 69, 60, 34, 30, 73, 54, 45, 83, 182, 88, 75, 85, 54, 53, 89, 59, 37, 35, 38, 29, 18, 45, 60,
    49, 62, 55, 78, 96, 29, 22, 24, 13, 14, 11, 11, 18, 12, 12, 30, 52, 52, 44, 28, 28, 20, 56, 40, 31, 50, 40, 46,
    42, 29, 19, 36, 25, 22, 17, 19, 26, 30, 20, 15, 21, 11, 8, 8, 19, 5, 8, 8, 11, 11, 8, 3, 9, 5, 4, 7, 3, 6, 3, 5,
    4, 5, 6};
static_assert(std::accumulate(ayahCounts.begin(), ayahCounts.end(), 0) == 6236);

inline const std::string basmala = "بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ";

// The Arabic of a generated verse: the basmala heads ayah 1 of every surah but 1 and 9.
inline std::string generatedVerse(int surah, int ayah)
{
    const std::string body = "نص " + std::to_string(surah) + ":" + std::to_string(ayah);
    if (surah == 1 && ayah == 1) {
        return basmala;
    }
    if (ayah == 1 && surah != 9) {
        return basmala + " " + body;
    }
    return body;
}

// The whole text in the line format, one line per verse, with `replaced` lines (by verse
// index from 0) swapped for other lines.
inline std::string generatedTanzil(const std::map<int, std::string>& replaced = {})
{
    std::string text = "# generated\n";
    int index = 0;
    for (int surah = 1; surah <= 114; ++surah) {
        for (int ayah = 1; ayah <= ayahCounts[static_cast<std::size_t>(surah - 1)]; ++ayah, ++index) {
            if (const auto found = replaced.find(index); found != replaced.end()) {
                text += found->second + "\n";
            } else {
                text += std::to_string(surah) + "|" + std::to_string(ayah) + "|" + generatedVerse(surah, ayah) + "\n";
            }
        }
    }
    return text;
}

inline std::vector<std::string> generatedEntries(const std::string& prefix, std::int64_t count)
{
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (std::int64_t index = 0; index < count; ++index) {
        entries.push_back(prefix + " " + std::to_string(index));
    }
    return entries;
}

inline std::string readText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::filesystem::path fixture(const std::string& relative)
{
    return std::filesystem::path(KESTRIVALON_TEST_FIXTURES) / "Content" / relative;
}

// A content folder in a temporary directory, removed with the object. It starts from the
// fixture folder "Sound" (sources, feelings, adhkar) plus a generated Quran text, an English,
// a Portuguese and an Arabic translation and the transliteration, all complete.
class ContentFolder {
public:
    ContentFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrivalon-content-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_root = pattern;
        std::filesystem::create_directory(path());
        for (const auto& entry : std::filesystem::directory_iterator(fixture("Sound"))) {
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
        }
        write("quran.txt", generatedTanzil());
        writeTranslation("en.json", "en_test", 6236, 6236);
        writeTranslation("pt.json", "pt_test", 6236, std::nullopt);
        writeTranslation("ar.json", "ar_test", 6236, std::nullopt);
        writeTranslation("transliteration.json", "translit_own_id", 6236, std::nullopt);
    }
    ~ContentFolder() { std::filesystem::remove_all(m_root); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // The content folder; its parent is free for files that lie outside it.
    std::filesystem::path path() const { return m_root / "Content"; }
    std::filesystem::path outside() const { return m_root; }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path() / name, std::ios::binary) << text;
    }
    // Replaces a file with a fixture from Tests/Fixtures/Content.
    void useFixture(const std::string& fixtureName, const std::string& name) const
    {
        std::filesystem::copy_file(fixture(fixtureName), path() / name, std::filesystem::copy_options::overwrite_existing);
    }
    void writeTranslation(const std::string& name, const std::string& id, std::int64_t count,
        std::optional<std::int64_t> footnotes) const
    {
        Json file{{"id", id}, {"version", "1.0"}, {"text", generatedEntries(id, count)}};
        if (footnotes) {
            auto notes = generatedEntries("note", *footnotes);
            for (std::size_t index = 1; index < notes.size(); index += 2) {
                notes[index].clear();
            }
            file["footnotes"] = notes;
        }
        write(name, file.dump());
    }

private:
    std::filesystem::path m_root;
};

} // namespace kestrivalon::testing
