/*
 * Turns a country code as typed or stored into one comparable form. The text is trimmed by code
 * point in its UTF-8 bytes, then upper-cased through ICU; an absent or blank code ends as nothing.
 */
#include "Location/CountryCode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace kestrivalon {

namespace {

// Unicode white space, line breaks included (tab, LF, CR, NEL, U+2028, no-break space, ...).
bool isWhiteSpace(UChar32 codePoint)
{
    // The UTF-8 macros give a negative code point for ill-formed bytes. Such bytes count as text,
    // so trimming stops at them.
    return codePoint >= 0 && u_isUWhiteSpace(codePoint);
}

std::string_view trimmed(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());

    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 codePoint = 0;
        U8_NEXT(bytes, next, length, codePoint);
        if (!isWhiteSpace(codePoint)) {
            break;
        }
        start = next;
    }
    // The backward scan is bounded by `start`, so a text of white space alone leaves `start ==
    // end` and an empty result.
    int32_t end = length;
    while (end > start) {
        int32_t previous = end;
        UChar32 codePoint = 0;
        U8_PREV(bytes, start, previous, codePoint);
        if (!isWhiteSpace(codePoint)) {
            break;
        }
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

} // namespace

std::optional<std::string> normalizedCountryCode(std::optional<std::string_view> code)
{
    if (!code) {
        return std::nullopt;
    }
    const std::string_view rest = trimmed(*code);
    if (rest.empty()) {
        return std::nullopt;
    }
    // The root locale's rules, so that an "i" never becomes a dotted capital.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(rest.data(), static_cast<int32_t>(rest.size())));
    text.toUpper(icu::Locale::getRoot());
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace kestrivalon
