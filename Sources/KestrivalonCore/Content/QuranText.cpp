/*
 * Parses the Arabic text line by line into one flat list of verses, checks it together with the
 * optional parallel lists, and then answers lookups by surah and ayah. The lists share one index,
 * so a verse is found by adding its ayah to the start of its surah. All checks run before the text
 * is handed out as a pointer to const, and the lookups rely on them when they index without
 * further tests. The opening words of a surah's first verse are split off by comparing them with
 * the very first verse of the text.
 */
#include "Content/QuranText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "Content/Surah.h"
#include "Support/SignedInteger.h"

namespace kestrivalon {

std::string QuranTextError::description() const
{
    switch (m_kind) {
    case Kind::malformedLine:
        return "The Quran text has a malformed line " + std::to_string(m_number) + ".";
    case Kind::outOfOrder:
        return "The Quran text is out of order at line " + std::to_string(m_number) + ".";
    case Kind::wrongVerseCount:
        return "The Quran text has " + std::to_string(m_number) + " verses instead of "
            + std::to_string(QuranText::verseCount) + ".";
    case Kind::translationCount:
        return m_id + " has " + std::to_string(m_number) + " verses instead of "
            + std::to_string(QuranText::verseCount) + ".";
    }
    // Reached only by a kind that has no case above.
    return {};
}

namespace {

std::int64_t countOf(const std::vector<std::string>& entries)
{
    return static_cast<std::int64_t>(entries.size());
}

} // namespace

// Builds the text or reports the first problem found: first line by line, then the totals, then
// the sizes of the translation, footnotes and transliteration. The translation ID serves only to
// name the list in an error.
std::expected<std::shared_ptr<const QuranText>, QuranTextError> QuranText::make(std::string_view tanzil,
    std::optional<std::vector<std::string>> translation, std::string translationID,
    std::optional<std::vector<std::string>> footnotes, std::optional<std::vector<std::string>> transliteration)
{
    std::shared_ptr<QuranText> text(new QuranText());
    text->m_arabic.reserve(verseCount);
    text->m_ayahCounts.reserve(Surah::count);

    std::int64_t lineNumber = 0;
    std::size_t lineStart = 0;
    // The bound is inclusive so that an empty last line after a final newline is still visited and
    // skipped. Without a final newline, the start moves to one past the size and the loop ends.
    while (lineStart <= tanzil.size()) {
        const auto lineEnd = std::min(tanzil.find('\n', lineStart), tanzil.size());
        std::string_view line = tanzil.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Skipped lines have already been counted, so an error gives the line number as an editor
        // shows it.
        if (line.empty() || line.front() == '#') {
            continue;
        }

        const auto firstBar = line.find('|');
        // Only the first two bars separate fields; further bars stay in the verse text. Without a
        // first bar the second counts as missing too.
        const auto secondBar = firstBar == std::string_view::npos ? firstBar : line.find('|', firstBar + 1);
        if (secondBar == std::string_view::npos) {
            return std::unexpected(QuranTextError::malformedLine(lineNumber));
        }
        const auto surah = parseSignedInteger(line.substr(0, firstBar));
        const auto ayah = parseSignedInteger(line.substr(firstBar + 1, secondBar - firstBar - 1));
        const std::string_view verseText = line.substr(secondBar + 1);
        if (!surah || !ayah || verseText.empty()) {
            return std::unexpected(QuranTextError::malformedLine(lineNumber));
        }

        auto& counts = text->m_ayahCounts;
        const auto surahsSoFar = static_cast<std::int64_t>(counts.size());
        // A line may only continue the current surah by one ayah or open the next surah at ayah 1.
        // After 1|7, both 1|8 and 2|1 are accepted, while 2|2 or 3|1 is out of order. The counts
        // per surah thus come from the text itself.
        if (surahsSoFar >= 1 && *surah == surahsSoFar && *ayah == counts.back() + 1) {
            ++counts.back();
        } else if (*surah == surahsSoFar + 1 && *ayah == 1) {
            counts.push_back(1);
        } else {
            return std::unexpected(QuranTextError::outOfOrder(lineNumber));
        }
        text->m_arabic.emplace_back(verseText);
    }

    if (countOf(text->m_arabic) != verseCount || static_cast<std::int64_t>(text->m_ayahCounts.size()) != Surah::count) {
        return std::unexpected(QuranTextError::wrongVerseCount(countOf(text->m_arabic)));
    }
    // Each list is read with the index of the Arabic verse, so another length would shift verses
    // or read past the end.
    if (translation && countOf(*translation) != verseCount) {
        return std::unexpected(QuranTextError::translationCount(translationID, countOf(*translation)));
    }
    if (footnotes && countOf(*footnotes) != verseCount) {
        return std::unexpected(QuranTextError::translationCount(translationID + " footnotes", countOf(*footnotes)));
    }
    if (transliteration && countOf(*transliteration) != verseCount) {
        return std::unexpected(QuranTextError::translationCount("transliteration", countOf(*transliteration)));
    }

    // Running sums give the flat index of each surah's first verse: counts of 7, 286 and 200 give
    // 0, 7 and 293.
    text->m_firstIndex.reserve(text->m_ayahCounts.size());
    std::int64_t runningSum = 0;
    for (const auto count : text->m_ayahCounts) {
        text->m_firstIndex.push_back(runningSum);
        runningSum += count;
    }
    // The first verse serves as the pattern for splitBasmala. The count check above has already
    // ruled out an empty list.
    text->m_basmalaLetters = letters(text->m_arabic.front());
    text->m_translation = std::move(translation);
    text->m_footnotes = std::move(footnotes);
    text->m_transliteration = std::move(transliteration);
    return text;
}

// Reduces a text to its base letters by dropping the tatweel (U+0640) and non-spacing marks such
// as vowel signs, so that two spellings differing only in these compare equal.
std::string QuranText::letters(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t index = 0;
    while (index < length) {
        const std::int32_t start = index;
        UChar32 scalar = 0;
        U8_NEXT(bytes, index, length, scalar);
        // U8_NEXT gives a negative value for malformed UTF-8; those bytes are kept as they are and
        // never passed to the character lookup.
        if (scalar >= 0 && (scalar == 0x0640 || u_charType(scalar) == U_NON_SPACING_MARK)) {
            continue;
        }
        result.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(index - start)));
    }
    return result;
}

std::optional<std::pair<std::string, std::string>> QuranText::splitBasmala(const std::string& arabic) const
{
    // The basmala is four words; a run of blanks makes empty words, which is then not it.
    std::size_t cut = 0;
    // Finds the fourth blank, which ends the fourth word. In "a b c d e f" the cut is at 7, giving
    // "a b c d" and "e f". A verse of four words or fewer has no such blank and is not split.
    for (int space = 0; space < 4; ++space) {
        cut = arabic.find(' ', space == 0 ? 0 : cut + 1);
        if (cut == std::string::npos) {
            return std::nullopt;
        }
    }
    std::string head = arabic.substr(0, cut);
    // Compared by letters, since the marks may differ from those of the first verse; the returned
    // head keeps its own marks.
    if (letters(head) != m_basmalaLetters) {
        return std::nullopt;
    }
    return std::pair{std::move(head), arabic.substr(cut + 1)};
}

// The surah is tested before it is used as an index, so a surah of 0 or one past the last never
// reaches the counts.
bool QuranText::contains(VerseKey key) const
{
    return key.surah >= 1 && key.surah <= Surah::count && key.ayah >= 1
        && key.ayah <= m_ayahCounts[static_cast<std::size_t>(key.surah - 1)];
}

bool QuranText::contains(const VerseRange& range) const
{
    // Checking both ends is enough, because the ayahs of a surah are numbered without gaps.
    return contains(VerseKey{range.surah(), range.first()}) && contains(VerseKey{range.surah(), range.last()});
}

std::optional<Verse> QuranText::verse(VerseKey key) const
{
    if (!contains(key)) {
        return std::nullopt;
    }
    // Both numbers start at 1 and the index at 0: for 2:5, with 7 verses in the first surah, it is
    // 7 + 5 - 1 = 11.
    const auto index = static_cast<std::size_t>(m_firstIndex[static_cast<std::size_t>(key.surah - 1)] + key.ayah - 1);
    Verse verse;
    verse.key = key;
    verse.arabic = m_arabic[index];
    if (m_translation) {
        verse.translation = (*m_translation)[index];
    }
    // The footnote list has an entry for every verse, and an empty one means no footnotes, so the
    // field stays unset.
    if (m_footnotes && !(*m_footnotes)[index].empty()) {
        verse.footnotes = (*m_footnotes)[index];
    }
    if (m_transliteration) {
        verse.transliteration = (*m_transliteration)[index];
    }
    // In surah 1 the first verse is itself the pattern, so it is left whole. Elsewhere only ayah 1
    // is tried, and without a match both Arabic fields hold the same text.
    auto split = key.ayah == 1 && key.surah != 1 ? splitBasmala(verse.arabic) : std::nullopt;
    if (split) {
        verse.basmala = std::move(split->first);
        verse.arabicWithoutBasmala = std::move(split->second);
    } else {
        verse.arabicWithoutBasmala = verse.arabic;
    }
    return verse;
}

std::vector<Verse> QuranText::verses(const VerseRange& range) const
{
    std::vector<Verse> result;
    // A range that does not fit gives an empty list, not the part that exists. This check also
    // makes it valid to dereference each verse below without a test.
    if (!contains(range)) {
        return result;
    }
    result.reserve(static_cast<std::size_t>(range.count()));
    for (std::int64_t ayah = range.first(); ayah <= range.last(); ++ayah) {
        result.push_back(*verse(VerseKey{range.surah(), ayah}));
    }
    return result;
}

} // namespace kestrivalon
