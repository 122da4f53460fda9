/*
 * Checks the text that copying verses puts on the pasteboard, the credit line naming the sources,
 * and the Arabic-Indic digits. Small builders make verses and content libraries in memory, so no
 * content files are read. The credit line is worked out from a library alone, while the copy takes
 * its reference and note as finished strings, so each half is tested without the other.
 */
#include <gtest/gtest.h>

#include "Content/ContentClipboard.h"
#include "TestSupport/FakePasteboard.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// Translation and basmala can be left out: a missing translation is an empty string, a missing
// basmala is no value at all.
Verse arabicVerse(std::string arabic, std::string translation = {}, std::optional<std::string> basmala = std::nullopt)
{
    Verse verse;
    verse.arabicWithoutBasmala = std::move(arabic);
    verse.translation = std::move(translation);
    verse.basmala = std::move(basmala);
    return verse;
}

// The Arabic text's source, named as the About pane names it.
ContentSourceFile quranSource()
{
    return ContentSourceFile{.id = std::string(ContentLibrary::quranSourceID),
        .file = "quran.txt",
        .kind = "quran",
        .name = "Uthmani Quran text, Example",
        .license = "Free",
        .url = *Url::parse("https://example.org/quran"),
        .downloaded = "2025-01-10",
        .sha256 = "",
        .language = std::nullopt,
        .translator = std::nullopt,
        .version = std::nullopt};
}

// Builds a library whose translation source varies only in translator, address and version, the
// three things the credit line depends on.
ContentLibrary libraryTranslatedBy(std::optional<std::string> translator, std::string url,
    std::optional<std::string> version)
{
    ContentSourceFile source{.id = "translation",
        .file = "t.json",
        .kind = "translation",
        .name = "Translation",
        .license = "Free",
        .url = *Url::parse(url),
        .downloaded = "2025-01-10",
        .sha256 = "",
        .language = "en",
        .translator = std::move(translator),
        .version = std::move(version)};
    // The source goes in twice, once in the list of sources and once as the translation in use;
    // the "no translation" case passes nullopt in that last place.
    return ContentLibrary(nullptr, {}, {}, {quranSource(), source}, source);
}

} // namespace

TEST(ContentClipboardTest, TheCreditLineNamesTheTranslatorAndQuranEncsVersionOnly)
{
    const std::string site = "https://quranenc.com/en/browse/english_saheeh";
    struct Case {
        const char* name;
        ContentLibrary library;
        std::string note;
    };
    // The version shows only when the address is QuranEnc's and a version is given: "1.0.3"
    // becomes "(quranenc.com, v1.0.3)". With either missing the whole bracket goes, site name
    // included, and with no translator the translation isn't credited at all.
    const Case cases[] = {
        {"no translation", ContentLibrary(nullptr, {}, {}, {quranSource()}, std::nullopt),
            "Uthmani Quran text, Example"},
        {"no translator", libraryTranslatedBy(std::nullopt, site, "1.0"), "Uthmani Quran text, Example"},
        {"another site, with a version", libraryTranslatedBy("Saheeh International", "https://example.org/t", "1.0"),
            "Uthmani Quran text, Example \u00B7 Saheeh International"},
        {"QuranEnc with a version", libraryTranslatedBy("Saheeh International", site, "1.0.3"),
            "Uthmani Quran text, Example \u00B7 Saheeh International (quranenc.com, v1.0.3)"},
        {"QuranEnc without a version", libraryTranslatedBy("Saheeh International", site, std::nullopt),
            "Uthmani Quran text, Example \u00B7 Saheeh International"},
        {"no Quran text source", ContentLibrary(nullptr, {}, {}, {}, std::nullopt), ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(ContentClipboard::sourceNote(testCase.library), testCase.note) << testCase.name;
    }
}

TEST(ContentClipboardTest, CopiedVersesAreBlocksSeparatedByBlankLines)
{
    // Passed through as it is, not derived from the verses, which is why the one-verse case still
    // ends in 1:1–2.
    const std::string reference = "Al-Fatihah 1:1\u20132";
    struct Case {
        const char* name;
        std::vector<Verse> verses;
        std::string text;
    };
    // The blocks come in a fixed order: the first verse's basmala, the Arabic joined by spaces,
    // the translations joined by spaces, then the reference and note. An empty block leaves no
    // blank line behind, so a lone "A1" is followed directly by the reference.
    const Case cases[] = {
        {"basmala, two verses with translations",
            {arabicVerse("A1", "T1", "BASMALA"), arabicVerse("A2", "T2")},
            "BASMALA\n\nA1 A2\n\nT1 T2\n\n\u2014 " + reference + " \u00B7 Tanzil"},
        {"one verse without basmala or translation", {arabicVerse("A1")},
            "A1\n\n\u2014 " + reference + " \u00B7 Tanzil"},
        {"a basmala only on a later verse is not copied, empty translations are skipped",
            {arabicVerse("A1", ""), arabicVerse("A2", "T2", "BASMALA")},
            "A1 A2\n\nT2\n\n\u2014 " + reference + " \u00B7 Tanzil"},
    };
    for (const auto& testCase : cases) {
        FakePasteboard pasteboard;
        ContentClipboard::copy(pasteboard, testCase.verses, reference, "Tanzil");
        // Comparing with a list of one also checks that a copy writes to the pasteboard exactly
        // once.
        EXPECT_EQ(pasteboard.texts, QStringList{QString::fromStdString(testCase.text)}) << testCase.name;
    }
}

TEST(QuranTypographyTest, NumbersInArabicIndicDigits)
{
    EXPECT_EQ(QuranTypography::arabicDigits(114), "\u0661\u0661\u0664");
    EXPECT_EQ(QuranTypography::arabicDigits(0), "\u0660");
    // The sign is dropped: -7 gives the single digit seven.
    EXPECT_EQ(QuranTypography::arabicDigits(-7), "\u0667");
    // Too large for 32 bits, and it uses each of the ten digits once.
    EXPECT_EQ(QuranTypography::arabicDigits(9876543210), "\u0669\u0668\u0667\u0666\u0665\u0664\u0663\u0662\u0661\u0660");
}
