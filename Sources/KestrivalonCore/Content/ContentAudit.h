#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Content/ContentLibrary.h"

namespace kestrivalon {

// The content's own rules, beyond what loading needs: unique identifiers, five to ten passages
// a feeling, verse references inside the Quran text, linked hadith, known tasbih presets, the
// required sources and an English translation to fall back on. Run by content checks over the
// shipped files, never by the application; it reports and changes nothing.
struct ContentAudit {
    ContentAudit() = delete;

    // The sources the content must list, whatever their kind: the Arabic text, the English
    // translation that every other language falls back on, and the transliteration.
    static constexpr std::string_view englishSourceID = "english_saheeh";
    static constexpr std::array<std::string_view, 3> requiredSources{
        ContentLibrary::quranSourceID, englishSourceID, ContentLibrary::transliterationSourceID};

    // One English line per breach, in the order the content is walked; empty when sound.
    static std::vector<std::string> problems(const ContentLibrary& library);
    // The passages, duas and adhkar items that nobody has reviewed yet, by identifier.
    static std::vector<std::string> unreviewed(const ContentLibrary& library);
};

} // namespace kestrivalon
