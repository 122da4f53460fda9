#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Content/VerseKey.h"
#include "Support/Json.h"
#include "Support/Url.h"

namespace kestrivalon {

// Consecutive verses of one surah, as the content files refer to passages: 2:255 or 2:1-5.
// Every value has 1 <= surah <= 114, first >= 1 and last >= first; whether the verses exist
// is the Quran text's to tell (`QuranText::contains`).
class VerseRange {
public:
    static std::optional<VerseRange> make(std::int64_t surah, std::int64_t first, std::int64_t last);
    // The text forms surah:ayah and surah:first-last, with no blanks anywhere.
    static std::optional<VerseRange> parse(std::string_view text);

    std::int64_t surah() const { return m_surah; }
    std::int64_t first() const { return m_first; }
    std::int64_t last() const { return m_last; }

    // 2:255, or 2:1-5 when it spans several verses.
    std::string description() const;
    // The surah's name and the description: Al-Baqarah 2:255.
    std::string label() const;
    std::int64_t count() const { return m_last - m_first + 1; }
    std::vector<VerseKey> keys() const;
    // The passage on the Quran reading site.
    std::optional<Url> contextURL() const;

    // One JSON string in the text form.
    Json toJson() const { return description(); }
    static VerseRange fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const VerseRange&, const VerseRange&) = default;

private:
    VerseRange(std::int64_t surah, std::int64_t first, std::int64_t last)
        : m_surah(surah), m_first(first), m_last(last)
    {
    }

    // The first ayah and, for several verses, "-" and the last.
    void appendAyahs(std::string& text) const;

    std::int64_t m_surah;
    std::int64_t m_first;
    std::int64_t m_last;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::VerseRange> {
    std::size_t operator()(const kestrivalon::VerseRange& range) const noexcept
    {
        std::size_t seed = std::hash<std::int64_t>{}(range.surah());
        seed = seed * 31 + std::hash<std::int64_t>{}(range.first());
        return seed * 31 + std::hash<std::int64_t>{}(range.last());
    }
};
