#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Content/VerseKey.h"
#include "Content/VerseRange.h"

namespace kestrivalon {

// One verse as the reading pages show it.
struct Verse {
    VerseKey key;
    // The whole Arabic text, basmala included.
    std::string arabic;
    // Empty when the Quran text carries no translation.
    std::string translation;
    // Nothing when there are no footnotes or this verse's entry is empty.
    std::optional<std::string> footnotes;
    // As stored (an empty entry stays empty); nothing when there is no transliteration.
    std::optional<std::string> transliteration;
    // The first four words of ayah 1 of surahs 2 to 114 when they are the basmala, unchanged.
    std::optional<std::string> basmala;
    // The Arabic after the basmala when one was split off, else the whole text.
    std::string arabicWithoutBasmala;

    const VerseKey& id() const { return key; }

    friend bool operator==(const Verse&, const Verse&) = default;
};

// Why a Quran text could not be built. The texts are fixed English, not localized.
class QuranTextError {
public:
    enum class Kind { malformedLine, outOfOrder, wrongVerseCount, translationCount };

    static QuranTextError malformedLine(std::int64_t line) { return {Kind::malformedLine, line, {}}; }
    static QuranTextError outOfOrder(std::int64_t line) { return {Kind::outOfOrder, line, {}}; }
    static QuranTextError wrongVerseCount(std::int64_t count) { return {Kind::wrongVerseCount, count, {}}; }
    static QuranTextError translationCount(std::string id, std::int64_t count)
    {
        return {Kind::translationCount, count, std::move(id)};
    }

    Kind kind() const { return m_kind; }
    // The line number, the number of verses read, or the translation's count, by kind.
    std::int64_t number() const { return m_number; }
    // The translation's identifier (`translationCount` only).
    const std::string& id() const { return m_id; }

    std::string description() const;

    friend bool operator==(const QuranTextError&, const QuranTextError&) = default;

private:
    QuranTextError(Kind kind, std::int64_t number, std::string id)
        : m_kind(kind), m_number(number), m_id(std::move(id))
    {
    }

    Kind m_kind;
    std::int64_t m_number;
    std::string m_id;
};

// The Arabic text of all verses with, verse by verse, the translation, its footnotes and the
// transliteration. Built once by the content load and shared, immutable, by every copy of
// the library; any thread may read it.
class QuranText {
public:
    static constexpr std::int64_t verseCount = 6236;

    // Reads the Arabic text in the line format "surah|ayah|text" (comment lines start with
    // "#") and lays the parallel arrays beside it. `translationID` names the translation in
    // the count errors.
    static std::expected<std::shared_ptr<const QuranText>, QuranTextError> make(std::string_view tanzil,
        std::optional<std::vector<std::string>> translation, std::string translationID,
        std::optional<std::vector<std::string>> footnotes, std::optional<std::vector<std::string>> transliteration);

    // Verses of each surah, index 0 for surah 1.
    const std::vector<std::int64_t>& ayahCounts() const { return m_ayahCounts; }

    std::optional<Verse> verse(VerseKey key) const;
    // Every verse of the range in order; empty when the range is not in the text.
    std::vector<Verse> verses(const VerseRange& range) const;
    bool contains(VerseKey key) const;
    bool contains(const VerseRange& range) const;

    QuranText(const QuranText&) = delete;
    QuranText& operator=(const QuranText&) = delete;

private:
    QuranText() = default;

    // The text without nonspacing marks (vowel signs, Quranic annotations) and tatweel.
    static std::string letters(std::string_view text);
    // The basmala and the rest, when the text opens with the basmala's four words.
    std::optional<std::pair<std::string, std::string>> splitBasmala(const std::string& arabic) const;

    std::vector<std::int64_t> m_ayahCounts;
    std::vector<std::int64_t> m_firstIndex;
    std::string m_basmalaLetters;
    std::vector<std::string> m_arabic;
    std::optional<std::vector<std::string>> m_translation;
    std::optional<std::vector<std::string>> m_footnotes;
    std::optional<std::vector<std::string>> m_transliteration;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::Verse> {
    std::size_t operator()(const kestrivalon::Verse& verse) const noexcept
    {
        // Equal verses have equal keys and texts; the key and the Arabic spread them well enough.
        return std::hash<kestrivalon::VerseKey>{}(verse.key) * 31 + std::hash<std::string>{}(verse.arabic);
    }
};
