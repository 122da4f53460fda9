#include "Content/SearchText.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kestrivalon {

namespace {

// Break iterators are not thread-safe and costly to create: one per thread, made on first use.
icu::BreakIterator& characterBreaks()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> created(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !created) {
            throw std::runtime_error("ICU has no character break rules");
        }
        return created;
    }();
    return *iterator;
}

const icu::Normalizer2& normalizer(UNormalization2Mode mode)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* result = mode == UNORM2_COMPOSE ? icu::Normalizer2::getNFCInstance(status)
                                                            : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || result == nullptr) {
        throw std::runtime_error("ICU has no normalization data");
    }
    return *result;
}

icu::UnicodeString normalized(const icu::UnicodeString& text, UNormalization2Mode mode)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result = normalizer(mode).normalize(text, status);
    return U_SUCCESS(status) ? result : text;
}

// Calls `visit(start, end)` for each user-perceived character of `text`.
template <class Visitor>
void forEachCharacter(const icu::UnicodeString& text, Visitor visit)
{
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(text);
    std::int32_t start = breaks.first();
    for (std::int32_t end = breaks.next(); end != icu::BreakIterator::DONE; start = end, end = breaks.next()) {
        visit(start, end);
    }
}

// The one scalar a character is made of, or nothing when it holds more than one.
std::optional<UChar32> singleScalar(const icu::UnicodeString& text, std::int32_t start, std::int32_t end)
{
    const UChar32 scalar = text.char32At(start);
    if (U16_LENGTH(scalar) != end - start) {
        return std::nullopt;
    }
    return scalar;
}

// Room for `capacity` code units, so that appending does not grow the buffer step by step.
void reserve(icu::UnicodeString& text, std::int32_t capacity)
{
    text.getBuffer(capacity);
    text.releaseBuffer(0);
}

bool belongsToWord(UChar32 scalar)
{
    return u_hasBinaryProperty(scalar, UCHAR_ALPHABETIC)
        || u_getIntPropertyValue(scalar, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// Steps 1 and 2: lower case, then drop apostrophes and spell Cyrillic in Latin, character by
// character. Before the accents go, so that ё is yo and й is y rather than e and i.
icu::UnicodeString lowerCasedWithoutApostrophesAndCyrillic(std::string_view text)
{
    icu::UnicodeString lower
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    lower.toLower(icu::Locale::getRoot());
    // Composed, so that a letter written with a combining mark compares like its precomposed form.
    lower = normalized(lower, UNORM2_COMPOSE);

    icu::UnicodeString result;
    reserve(result, lower.length());
    const auto& apostrophes = SearchText::apostrophes();
    const auto& cyrillic = SearchText::cyrillic();
    forEachCharacter(lower, [&](std::int32_t start, std::int32_t end) {
        if (const auto scalar = singleScalar(lower, start, end)) {
            const auto character = static_cast<char32_t>(*scalar);
            if (apostrophes.contains(character)) {
                return;
            }
            if (const auto found = cyrillic.find(character); found != cyrillic.end()) {
                result.append(icu::UnicodeString::fromUTF8(found->second));
                return;
            }
        }
        result.append(lower, start, end - start);
    });
    return result;
}

// Step 3: no case and no diacritics, whatever the locale: decompose, drop the nonspacing
// marks, fold the case and compose again.
icu::UnicodeString withoutCaseAndDiacritics(const icu::UnicodeString& text)
{
    const icu::UnicodeString decomposed = normalized(text, UNORM2_DECOMPOSE);
    icu::UnicodeString stripped;
    reserve(stripped, decomposed.length());
    for (std::int32_t index = 0; index < decomposed.length();) {
        const UChar32 scalar = decomposed.char32At(index);
        if (u_charType(scalar) != U_NON_SPACING_MARK) {
            stripped.append(scalar);
        }
        index += U16_LENGTH(scalar);
    }
    stripped.foldCase();
    return normalized(stripped, UNORM2_COMPOSE);
}

std::string utf8(const icu::UnicodeString& text, std::int32_t start, std::int32_t length)
{
    std::string result;
    text.tempSubString(start, length).toUTF8String(result);
    return result;
}

} // namespace

const std::set<char32_t>& SearchText::apostrophes()
{
    static const std::set<char32_t> table{
        U'\u0027', U'\u2018', U'\u2019', U'\u02BB', U'\u02BC', U'\u02BD',
        U'\u02BE', U'\u02BF', U'\u0060', U'\u00B4', U'\u02B9',
    };
    return table;
}

const std::map<char32_t, std::string>& SearchText::cyrillic()
{
    static const std::map<char32_t, std::string> table{
        {U'а', "a"}, {U'б', "b"}, {U'в', "v"}, {U'г', "g"}, {U'ғ', "g"}, {U'д', "d"}, {U'е', "e"},
        {U'ё', "yo"}, {U'ж', "j"}, {U'з', "z"}, {U'и', "i"}, {U'й', "y"}, {U'к', "k"}, {U'қ', "q"},
        {U'л', "l"}, {U'м', "m"}, {U'н', "n"}, {U'о', "o"}, {U'ў', "o"}, {U'п', "p"}, {U'р', "r"},
        {U'с', "s"}, {U'т', "t"}, {U'у', "u"}, {U'ф', "f"}, {U'х', "x"}, {U'ҳ', "h"}, {U'ц', "ts"},
        {U'ч', "ch"}, {U'ш', "sh"}, {U'щ', "sh"}, {U'ъ', ""}, {U'ь', ""}, {U'ы', "i"}, {U'э', "e"},
        {U'ю', "yu"}, {U'я', "ya"},
    };
    return table;
}

std::vector<std::string> SearchText::words(std::string_view text)
{
    const icu::UnicodeString folded = withoutCaseAndDiacritics(lowerCasedWithoutApostrophesAndCyrillic(text));

    std::vector<std::string> words;
    std::int32_t wordStart = -1;
    std::int32_t wordEnd = -1;
    const auto endWord = [&] {
        if (wordStart >= 0) {
            words.push_back(utf8(folded, wordStart, wordEnd - wordStart));
            wordStart = -1;
        }
    };
    forEachCharacter(folded, [&](std::int32_t start, std::int32_t end) {
        if (!belongsToWord(folded.char32At(start))) {
            endWord();
            return;
        }
        if (wordStart < 0) {
            wordStart = start;
        }
        wordEnd = end;
    });
    endWord();
    return words;
}

std::string SearchText::fold(std::string_view text)
{
    std::string result;
    for (const auto& word : words(text)) {
        if (!result.empty()) {
            result += ' ';
        }
        result += word;
    }
    return result;
}

std::vector<std::string> SearchText::characters(std::string_view text)
{
    const icu::UnicodeString unicode
        = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::vector<std::string> result;
    forEachCharacter(unicode, [&](std::int32_t start, std::int32_t end) {
        result.push_back(utf8(unicode, start, end - start));
    });
    return result;
}

} // namespace kestrivalon
