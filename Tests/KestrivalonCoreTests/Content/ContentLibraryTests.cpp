#include <gtest/gtest.h>

#include <filesystem>

#include "Content/ContentLibrary.h"
#include "Content/ContentResources.h"
#include "Content/ContentTestSupport.h"

using namespace kestrivalon;
using namespace kestrivalon::testing;

namespace {

std::string loadFailure(const ContentFolder& folder, std::string_view language = "en")
{
    const auto library = ContentLibrary::load(folder.path(), language);
    if (library) {
        return "(loaded)";
    }
    return library.error().description();
}

ContentSourceFile translationSource(std::string id, std::optional<std::string> language, std::string kind = "translation")
{
    return ContentSourceFile{std::move(id), "file.json", std::move(kind), "name", "license",
        *Url::parse("https://example.org/"), "today", "digest", std::move(language), std::nullopt, std::nullopt};
}

} // namespace

TEST(ContentLibraryTest, LoadsEveryFileWithTheTranslationOfTheLanguage)
{
    const ContentFolder folder;
    const auto library = ContentLibrary::load(folder.path(), "en-GB");
    ASSERT_TRUE(library) << library.error().description();

    ASSERT_TRUE(library->translation());
    EXPECT_EQ(library->translation()->id, "english_saheeh");
    EXPECT_EQ(library->sources().size(), 5u);
    ASSERT_EQ(library->feelings().size(), 2u);
    EXPECT_EQ(library->feelings()[1].id, "lonely");
    ASSERT_EQ(library->adhkar().size(), 1u);
    EXPECT_EQ(library->adhkar()[0].items.size(), 3u);

    const auto first = library->quran().verse(VerseKey{1, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->translation, "en_test 0");
    EXPECT_EQ(first->footnotes, "note 0");
    EXPECT_EQ(first->transliteration, "translit_own_id 0");
    const auto last = library->quran().verse(VerseKey{114, 6});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->translation, "en_test 6235");
    EXPECT_EQ(library->quran().verse(VerseKey{1, 2})->footnotes, std::nullopt);

    // Copies share the one Quran text.
    const ContentLibrary copy = *library;
    EXPECT_EQ(&copy.quran(), &library->quran());
}

TEST(ContentLibraryTest, ArabicReadersGetNoTranslationAndRegionsReduceToTheBase)
{
    const ContentFolder folder;
    for (const std::string_view language : {"ar", "AR", "ar-SA"}) {
        const auto library = ContentLibrary::load(folder.path(), language);
        ASSERT_TRUE(library) << language;
        EXPECT_FALSE(library->translation()) << language;
        EXPECT_EQ(library->quran().verse(VerseKey{2, 255})->translation, "") << language;
        EXPECT_EQ(library->quran().verse(VerseKey{1, 1})->footnotes, std::nullopt) << language;
    }
    const auto portuguese = ContentLibrary::load(folder.path(), "pt-BR");
    ASSERT_TRUE(portuguese);
    EXPECT_EQ(portuguese->translation()->id, "portuguese_test");
    EXPECT_EQ(portuguese->quran().verse(VerseKey{1, 1})->translation, "pt_test 0");
    EXPECT_EQ(portuguese->quran().verse(VerseKey{1, 1})->footnotes, std::nullopt);
}

TEST(ContentLibraryTest, ChoosesTheTranslationByTheBaseOfTheLanguageCode)
{
    const std::vector<ContentSourceFile> sources{
        translationSource("capitalised-kind", "pt", "Translation"),
        translationSource("no-language", std::nullopt),
        translationSource("pt-first", "pt"),
        translationSource("pt-second", "pt"),
        translationSource("en-first", "en"),
        translationSource("ar", "ar"),
        translationSource("en-second", "en"),
        translationSource("underscored", "pt_br"),
    };
    struct Case {
        std::string_view language;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {
        {"pt", "pt-first"},
        {"PT", "pt-first"},
        {"pt-BR", "pt-first"},
        {"-pt-", "pt-first"},
        // Only "-" separates: "pt_BR" is the whole code "pt_br".
        {"pt_BR", "underscored"},
        {"en_US", "en-first"},
        {"fr", "en-first"},
        {"", "en-first"},
        {"-", "en-first"},
        {"ar", std::nullopt},
        {"Ar-EG", std::nullopt},
    };
    for (const auto& [language, chosen] : cases) {
        const auto source = ContentLibrary::translation(language, sources);
        EXPECT_EQ(source ? std::optional(source->id) : std::nullopt, chosen) << "language \"" << language << "\"";
    }

    // No English to fall back on, and a source without a language is never the fall-back.
    const std::vector<ContentSourceFile> withoutEnglish{translationSource("none", std::nullopt),
        translationSource("ru", "ru")};
    EXPECT_FALSE(ContentLibrary::translation("fr", withoutEnglish));
}

TEST(ContentLibraryTest, EveryLoadErrorNamesItsFileAndReason)
{
    struct Case {
        const char* what;
        std::function<void(const ContentFolder&)> breakFolder;
        std::string_view language;
        std::string description;
    };
    const std::vector<Case> cases{
        {"missing sources", [](const auto& folder) { std::filesystem::remove(folder.path() / "sources.json"); },
            "en", "sources.json couldn't be read: No such file or directory"},
        {"sources not JSON", [](const auto& folder) { folder.useFixture("Broken/sources-not-json.json", "sources.json"); },
            "en", "sources.json couldn't be read: DecodingError at <root>: The given data was not valid JSON."},
        {"sources nested too deep",
            [](const auto& folder) {
                folder.write("sources.json",
                    R"({"version": 1, "notes": )" + std::string(100'000, '[') + std::string(100'000, ']')
                        + R"(, "sources": []})");
            },
            "en", "sources.json couldn't be read: DecodingError at <root>: The given data nests deeper than 256 levels."},
        {"feelings nested too deep",
            // Never closed: the refusal comes before the end of the text.
            [](const auto& folder) { folder.write("feelings.json", R"({"feelings": )" + std::string(100'000, '[')); }, "en",
            "feelings.json couldn't be read: DecodingError at <root>: The given data nests deeper than 256 levels."},
        {"source without address",
            [](const auto& folder) { folder.useFixture("Broken/sources-missing-url.json", "sources.json"); }, "en",
            "sources.json couldn't be read: DecodingError at sources[2]: No value associated with key \"url\"."},
        {"no transliteration source",
            [](const auto& folder) { folder.useFixture("Broken/sources-no-transliteration.json", "sources.json"); },
            "en", "sources.json couldn't be read: no source transliteration"},
        {"Quran text not UTF-8", [](const auto& folder) { folder.write("quran.txt", "1|1|\xC3\x28\n"); }, "en",
            "quran.txt couldn't be read: not UTF-8 text"},
        {"translation one short", [](const auto& folder) { folder.writeTranslation("en.json", "en_test", 6235, std::nullopt); },
            "en", "en.json couldn't be read: en_test has 6235 verses instead of 6236."},
        {"footnotes of the wrong length", [](const auto& folder) { folder.writeTranslation("en.json", "en_x", 6236, 6000); },
            "en", "en.json couldn't be read: en_x footnotes has 6000 verses instead of 6236."},
        // Reported against the translation in use, under the fixed name "transliteration".
        {"transliteration one short",
            [](const auto& folder) { folder.writeTranslation("transliteration.json", "own", 6235, std::nullopt); },
            "en", "en.json couldn't be read: transliteration has 6235 verses instead of 6236."},
        {"transliteration one short, no translation",
            [](const auto& folder) { folder.writeTranslation("transliteration.json", "own", 6235, std::nullopt); },
            "ar", "quran.txt couldn't be read: transliteration has 6235 verses instead of 6236."},
        {"malformed Arabic line while a translation is used",
            [](const auto& folder) { folder.write("quran.txt", generatedTanzil({{3, "1|4"}})); }, "en",
            "en.json couldn't be read: The Quran text has a malformed line 5."},
        {"translation not decodable", [](const auto& folder) { folder.write("pt.json", R"({"id": "pt", "text": [1]})"); },
            "pt", "pt.json couldn't be read: DecodingError at text[0]: Expected to decode string but found number instead."},
        {"missing feelings", [](const auto& folder) { std::filesystem::remove(folder.path() / "feelings.json"); },
            "en", "feelings.json couldn't be read: No such file or directory"},
        {"missing adhkar", [](const auto& folder) { std::filesystem::remove(folder.path() / "adhkar.json"); },
            "en", "adhkar.json couldn't be read: No such file or directory"},
        {"a folder in place of a file",
            [](const auto& folder) {
                std::filesystem::remove(folder.path() / "adhkar.json");
                std::filesystem::create_directory(folder.path() / "adhkar.json");
            },
            "en", "adhkar.json couldn't be read: Is a directory"},
    };
    for (const auto& testCase : cases) {
        const ContentFolder folder;
        testCase.breakFolder(folder);
        EXPECT_EQ(loadFailure(folder, testCase.language), testCase.description) << testCase.what;
    }

    EXPECT_EQ(ContentLibrary::load("/nonexistent/kestrivalon/Content", "en").error().description(),
        "sources.json couldn't be read: No such file or directory");
    EXPECT_EQ(ContentLibrary::LoadError::missingFolder().description(), "The content files are missing from the app.");
}

TEST(ContentLibraryTest, RefusesSourceFilesOutsideTheContentFolder)
{
    // Each name would reach a sound translation beside the folder: only refusing it fails the load.
    const std::string refused = "couldn't be read: the file name leads outside the content folder";

    {
        const ContentFolder folder;
        folder.writeTranslation("../en.json", "outside", 6236, std::nullopt);
        folder.useFixture("Broken/sources-parent-file.json", "sources.json");
        EXPECT_EQ(loadFailure(folder), "../en.json " + refused);
    }
    {
        const ContentFolder folder;
        folder.writeTranslation("../en.json", "outside", 6236, std::nullopt);
        std::filesystem::create_symlink(folder.outside() / "en.json", folder.path() / "linked.json");
        folder.useFixture("Broken/sources-linked-file.json", "sources.json");
        EXPECT_EQ(loadFailure(folder), "linked.json " + refused);
    }
    {
        const ContentFolder folder;
        folder.writeTranslation("../en.json", "outside", 6236, std::nullopt);
        const std::string absolute = (folder.outside() / "en.json").string();
        Json sources = Json::parse(readText(folder.path() / "sources.json"));
        sources["sources"][1]["file"] = absolute;
        folder.write("sources.json", sources.dump());
        EXPECT_EQ(loadFailure(folder), absolute + " " + refused);
    }
    {
        // A link that stays inside the folder is followed.
        const ContentFolder folder;
        std::filesystem::create_directory(folder.path() / "translations");
        std::filesystem::rename(folder.path() / "en.json", folder.path() / "translations" / "en.json");
        std::filesystem::create_symlink("translations/en.json", folder.path() / "linked.json");
        folder.useFixture("Broken/sources-linked-file.json", "sources.json");
        EXPECT_EQ(loadFailure(folder), "(loaded)");
    }
}

TEST(ContentResourcesTest, FindsTheStagedFolderBeforeOneBesideTheProgram)
{
    const ContentFolder scratch;
    const auto root = scratch.outside();
    const auto bin = root / "bin";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(ContentResources::folder(bin), std::nullopt);

    std::filesystem::create_directories(bin / "Content");
    EXPECT_EQ(ContentResources::folder(bin), std::filesystem::canonical(bin / "Content"));

    std::filesystem::create_directories(root / "share" / "kestrivalon" / "Content");
    EXPECT_EQ(ContentResources::folder(bin), std::filesystem::canonical(root / "share" / "kestrivalon" / "Content"));
}
