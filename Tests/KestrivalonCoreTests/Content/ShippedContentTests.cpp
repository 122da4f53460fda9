#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Content/ContentAudit.h"
#include "Content/ContentLibrary.h"
#include "Content/ContentResources.h"

using namespace kestrivalon;

namespace {

std::filesystem::path shippedFolder()
{
    const auto folder = ContentResources::folder();
    if (!folder) {
        throw std::runtime_error("the build stages the content folder at ../share/kestrivalon/Content");
    }
    return *folder;
}

ContentLibrary shippedLibrary(const std::string& language)
{
    auto library = ContentLibrary::load(shippedFolder(), language);
    if (!library) {
        throw std::runtime_error(language + ": " + library.error().description());
    }
    return std::move(*library);
}

} // namespace

// The content the build stages beside the programs: it must load in every language the
// application speaks and pass the audit, with nothing left to report but what no one has
// reviewed yet.
TEST(ShippedContentTest, LoadsInEveryLanguageAndAuditsClean)
{
    const auto folder = ContentResources::folder();
    ASSERT_TRUE(folder) << "the build stages the content folder at ../share/kestrivalon/Content";

    for (const std::string language : {"en", "ar", "bn", "es", "fr", "id", "tr", "ur", "pt-BR"}) {
        const auto library = ContentLibrary::load(*folder, language);
        ASSERT_TRUE(library) << language << ": " << library.error().description();
        EXPECT_TRUE(library->quran().verse({114, 6})) << language;
        if (language != "ar") {
            ASSERT_TRUE(library->translation()) << language;
        }
    }

    const auto english = ContentLibrary::load(*folder, "en");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->translation()->id, ContentAudit::englishSourceID);
    EXPECT_EQ(ContentAudit::problems(*english), std::vector<std::string>{});
    EXPECT_FALSE(ContentAudit::unreviewed(*english).empty()) << "no one has reviewed the hand-written content yet";
}

// A passage is read on its own, so it must not open on a verse that carries on a sentence of the
// verse before: "And will provide for him" (65:3) leaves the reader asking who "him" is. The table
// holds such verses among those the content might quote; a dua is exempt, as it quotes the words to say.
TEST(ShippedContentTest, NoPassageOpensInTheMiddleOfASentence)
{
    const std::vector<VerseKey> continuingVerses{
        {2, 156}, {2, 157}, {3, 134}, {3, 174}, {7, 200}, {41, 35}, {65, 3}, {89, 28}};
    const auto continues = [&](const VerseRange& range) {
        return std::ranges::find(continuingVerses, VerseKey{range.surah(), range.first()}) != continuingVerses.end();
    };

    const auto library = shippedLibrary("en");
    for (const auto& feeling : library.feelings()) {
        for (const auto& passage : feeling.passages) {
            EXPECT_FALSE(continues(passage.ref)) << passage.id << " opens at " << passage.ref.description();
        }
    }
    for (const auto& category : library.adhkar()) {
        for (const auto& item : category.items) {
            for (const auto& ref : item.refs) {
                EXPECT_FALSE(continues(ref)) << item.id << " opens at " << ref.description();
            }
        }
    }
}
