#include <gtest/gtest.h>

#include <string>

#include "Content/ContentAudit.h"
#include "Content/ContentLibrary.h"
#include "Content/ContentResources.h"

using namespace kestrivalon;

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
