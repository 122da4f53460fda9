/*
 * Reads compiled translation catalogues from the fixture folder and checks which entries are kept
 * and which files are refused. The refusal test first makes sure that the intact file parses, then
 * damages one copy per fault, so each refusal comes from the damage.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Location/MessageCatalog.h"
#include "Support/RegularFile.h"

using namespace kestrivalon;

namespace {

const std::string fixtureFolder = KESTRIVALON_TEST_FIXTURES "/Gazetteer/catalogues/";

// A file that cannot be read gives an empty string, so callers must check the content before
// indexing into it.
std::string bytesOf(const std::string& name)
{
    return readRegularFile(fixtureFolder + name, std::numeric_limits<std::size_t>::max()).value_or(std::string());
}

} // namespace

TEST(MessageCatalogTest, ReadsPlainTranslationsAndLeavesOutPluralsAndContexts)
{
    const auto catalogue = MessageCatalog::read(fixtureFolder + "de.mo");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->size(), 4u);
    ASSERT_TRUE(catalogue->find("104515"));
    EXPECT_EQ(*catalogue->find("104515"), "Mekka");
    EXPECT_EQ(*catalogue->find("2657896"), "Zürich");
    EXPECT_EQ(*catalogue->find("CH.25"), "Kanton Zürich");
    // An entry without a translation is left out, so the lookup gives null and not an empty text.
    EXPECT_EQ(catalogue->find("untranslated"), nullptr);
    EXPECT_EQ(catalogue->find("File"), nullptr);
    EXPECT_EQ(catalogue->find("one city"), nullptr);
}

TEST(MessageCatalogTest, RefusesWhatIsNotAWholeUtf8Catalogue)
{
    const std::string good = bytesOf("de.mo");
    ASSERT_TRUE(MessageCatalog::parse(good));

    std::string badMagic = good;
    badMagic[0] = 'x';
    std::string hugeCount = good;
    // Bytes 8 to 11 of the header hold the number of strings; all ones claims 4,294,967,295 of
    // them.
    hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xff';
    std::string pointsOutside = good;
    // The first original's position, past the end of the file.
    pointsOutside[good[12] + 4] = '\x7f';
    // Byte 12 is used as the whole offset of the table of originals, which works while that offset
    // is below 128. Each table entry is a four-byte length followed by a four-byte position, hence
    // 4 to 7.
    pointsOutside[good[12] + 7] = '\x7f';

    EXPECT_FALSE(MessageCatalog::parse(""));
    EXPECT_FALSE(MessageCatalog::parse(badMagic));
    EXPECT_FALSE(MessageCatalog::parse(good.substr(0, good.size() / 2)));
    EXPECT_FALSE(MessageCatalog::parse(hugeCount));
    EXPECT_FALSE(MessageCatalog::parse(pointsOutside));
    EXPECT_FALSE(MessageCatalog::read(fixtureFolder + "latin1.mo"));
    EXPECT_FALSE(MessageCatalog::read(fixtureFolder + "missing.mo"));
    EXPECT_FALSE(MessageCatalog::read(fixtureFolder));
}
