#include "Content/LanguageCode.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kestrivalon {

std::optional<std::string> baseLanguageCode(std::string_view code)
{
    const auto start = code.find_first_not_of('-');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const auto end = code.find('-', start);
    const std::string_view piece = code.substr(start, end == std::string_view::npos ? end : end - start);
    // The locale-free Unicode lower case, so that no user locale (Turkish "I") changes a code.
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(piece.data(), static_cast<int32_t>(piece.size())));
    std::string result;
    text.toLower(icu::Locale::getRoot()).toUTF8String(result);
    return result;
}

} // namespace kestrivalon
