/*
 * Builds the plain text put on the pasteboard when verses are copied, and the source line that
 * closes it. The caller passes the source note into the text builder as a string, so the two steps
 * share no state, and copying only hands the finished text to the pasteboard. Everything is
 * assembled as UTF-8 and becomes a QString at that last step. A separate helper writes numbers in
 * Arabic-Indic digits.
 */
#include "Content/ContentClipboard.h"

#include <QString>

#include "Content/ContentCredits.h"
#include "Content/Pasteboard.h"
#include "Support/DecimalText.h"

namespace kestrivalon {

namespace {

constexpr std::string_view middleDot = "\u00B7";
constexpr std::string_view emDash = "\u2014";

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string result;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) {
            result += separator;
        }
        result += parts[index];
    }
    return result;
}

} // namespace

std::string ContentClipboard::sourceNote(const ContentLibrary& library)
{
    // The Arabic text's source by the name the About pane and the reading pages give it.
    const std::optional<ContentSourceFile> quranText = ContentCredits::quranText(library);
    std::string note = quranText ? quranText->name : std::string();
    const auto& translation = library.translation();
    // Without a named translator the note is the Arabic source's name alone, or empty if that is
    // missing too.
    if (!translation || !translation->translator) {
        return note;
    }
    if (!note.empty()) {
        note += " ";
        note += middleDot;
        note += " ";
    }
    note += *translation->translator;
    if (translation->isFromQuranEnc() && translation->version) {
        note += " (";
        note += quranEncDomain;
        note += ", v";
        note += *translation->version;
        note += ")";
    }
    return note;
}

std::string ContentClipboard::text(
    const std::vector<Verse>& verses, const std::string& reference, const std::string& sourceNote)
{
    std::vector<std::string> blocks;
    // Only the first verse's basmala is taken, as a block of its own; the loop below reads the
    // text without it, so it is not repeated.
    if (!verses.empty() && verses.front().basmala) {
        blocks.push_back(*verses.front().basmala);
    }
    std::vector<std::string> arabic;
    std::vector<std::string> translations;
    for (const auto& verse : verses) {
        arabic.push_back(verse.arabicWithoutBasmala);
        // Untranslated verses are skipped so they leave no doubled spaces; if none is translated,
        // the whole block is dropped.
        if (!verse.translation.empty()) {
            translations.push_back(verse.translation);
        }
    }
    blocks.push_back(joined(arabic, " "));
    if (!translations.empty()) {
        blocks.push_back(joined(translations, " "));
    }
    blocks.push_back(std::string(emDash) + " " + reference + " " + std::string(middleDot) + " " + sourceNote);
    return joined(blocks, "\n\n");
}

void ContentClipboard::copy(Pasteboard& pasteboard, const std::vector<Verse>& verses, const std::string& reference,
    const std::string& sourceNote)
{
    pasteboard.setText(QString::fromStdString(text(verses, reference, sourceNote)));
}

std::string QuranTypography::arabicDigits(std::int64_t number)
{
    std::string result;
    for (const char character : decimalText(number)) {
        // Drops a minus sign, so -12 gives the same digits as 12.
        if (character < '0' || character > '9') {
            continue;
        }
        // U+0660 + d is 0xD9 0xA0 + d in UTF-8: the ten digits share their first byte.
        result += static_cast<char>(0xD9);
        // For '7' the second byte is 0xA0 + 7 = 0xA7, which makes U+0667.
        result += static_cast<char>(0xA0 + (character - '0'));
    }
    return result;
}

} // namespace kestrivalon
