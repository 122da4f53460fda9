#pragma once

#include <string>
#include <vector>

#include "Content/ContentLibrary.h"
#include "Content/QuranText.h"

namespace kestrivalon {

class Pasteboard;

// Quran verses copied as plain text, with their reference and the credit line of the text
// and translation they came from.
namespace ContentClipboard {

// The site that numbers its translations' versions, as the credit line names it.
inline constexpr std::string_view quranEncDomain = "quranenc.com";

// The credit line: the Quran text source's name, then " · " and the translator when the
// translation names one, then " (quranenc.com, v<version>)" for a versioned translation from
// that site.
std::string sourceNote(const ContentLibrary& library);

// The copied text: the first verse's basmala (when it has one), the Arabic texts joined by a
// space, the non-empty translations joined by a space (when there are any), and the line
// "— <reference> · <note>", separated by blank lines.
std::string text(const std::vector<Verse>& verses, const std::string& reference, const std::string& sourceNote);

// Puts `text(...)` on the pasteboard.
void copy(Pasteboard& pasteboard, const std::vector<Verse>& verses, const std::string& reference,
    const std::string& sourceNote);

} // namespace ContentClipboard

// How Quran text is set.
namespace QuranTypography {

// The number in Arabic-Indic digits (U+0660 to U+0669), for verse-number ornaments; a minus sign
// is dropped.
std::string arabicDigits(std::int64_t number);

} // namespace QuranTypography

} // namespace kestrivalon
