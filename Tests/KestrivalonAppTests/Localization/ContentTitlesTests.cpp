#include <gtest/gtest.h>

#include <algorithm>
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

// Adds the text unless it is listed already: entries share titles, times and books.
void addOnce(std::vector<std::string>& texts, const std::string& text)
{
    if (std::ranges::find(texts, text) == texts.end()) {
        texts.push_back(text);
    }
}

} // namespace

// The titles written out for the translation tools must be the content's own, or a changed title
// would show untranslated in every language (run tools/content_titles.py, then make translations).
TEST(ContentTitlesTest, AreTheShippedContentsTitles)
{
    const auto library = devotionalFixtures::shippedLibrary();
    std::vector<std::string> categories;
    std::vector<std::string> titles;
    std::vector<std::string> when;
    std::vector<std::string> books;
    for (const AdhkarCategory& category : library->adhkar()) {
        categories.push_back(category.title);
        for (const AdhkarItem& item : category.items) {
            addOnce(titles, item.title);
            if (item.when) {
                addOnce(when, *item.when);
            }
            if (item.source) {
                addOnce(books, item.source->book);
            }
        }
    }
    std::vector<std::string> feelings;
    std::vector<std::string> headings;
    std::vector<std::string> duas;
    for (const Feeling& feeling : library->feelings()) {
        feelings.push_back(feeling.title);
        headings.push_back(feeling.heading);
        if (feeling.dua) {
            addOnce(duas, feeling.dua->title);
            if (feeling.dua->source) {
                addOnce(books, feeling.dua->source->book);
            }
        }
    }
    EXPECT_EQ(listed(ContentTitles::adhkarCategories), categories);
    EXPECT_EQ(listed(ContentTitles::adhkarTitles), titles);
    EXPECT_EQ(listed(ContentTitles::adhkarWhen), when);
    EXPECT_EQ(listed(ContentTitles::feelings), feelings);
    EXPECT_EQ(listed(ContentTitles::feelingHeadings), headings);
    EXPECT_EQ(listed(ContentTitles::duaTitles), duas);
    EXPECT_EQ(listed(ContentTitles::hadithBooks), books);
}
