#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/ContentTitles.h"
#include "TestSupport/DevotionalFixtures.h"

using namespace kestrivalon;

namespace {

template <typename Titles>
std::vector<std::string> listed(const Titles& titles)
{
    return {titles.begin(), titles.end()};
}

} // namespace

// The titles written out for the translation tools must be the content's own, or a changed title
// would show untranslated in every language (run tools/content_titles.py, then make translations).
TEST(ContentTitlesTest, AreTheShippedContentsTitles)
{
    const auto library = devotionalFixtures::shippedLibrary();
    std::vector<std::string> categories;
    for (const AdhkarCategory& category : library->adhkar()) {
        categories.push_back(category.title);
    }
    std::vector<std::string> feelings;
    std::vector<std::string> headings;
    for (const Feeling& feeling : library->feelings()) {
        feelings.push_back(feeling.title);
        headings.push_back(feeling.heading);
    }
    EXPECT_EQ(listed(ContentTitles::adhkarCategories), categories);
    EXPECT_EQ(listed(ContentTitles::feelings), feelings);
    EXPECT_EQ(listed(ContentTitles::feelingHeadings), headings);
}
