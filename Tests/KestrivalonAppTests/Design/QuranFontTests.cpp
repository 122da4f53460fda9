#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include "Content/ContentResources.h"
#include "Design/QuranFont.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

// Each test runs in a process of its own, so the font starts unregistered in each.
TEST(QuranFont, RegistersTheFontOfTheContentFolderOnce)
{
    ASSERT_TRUE(ContentResources::folder().has_value());
    LogCapture log;
    EXPECT_FALSE(QuranFont::isAvailable());
    QuranFont::registerFont();
    EXPECT_TRUE(QuranFont::isAvailable());
    const auto familiesAfterFirst = QFontDatabase::families();
    QuranFont::registerFont();
    EXPECT_EQ(QFontDatabase::families(), familiesAfterFirst);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines();

    const QFont font = QuranFont::font(22.5);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Amiri Quran"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 22.5);
}

TEST(QuranFont, AMissingFileIsLoggedAndLeavesTheFontUnavailable)
{
    QTemporaryDir emptyContent;
    LogCapture log;
    QuranFont::registerFont(std::filesystem::path(emptyContent.path().toStdString()));
    EXPECT_FALSE(QuranFont::isAvailable());
    ASSERT_EQ(log.lines().size(), 1) << log.lines();
    EXPECT_EQ(log.lines()[0],
        QStringLiteral("kestrivalon.font: Kestrivalon: the Quran font is missing; using the system's Arabic fonts."));
    // The font still comes from the fallbacks (or the default font) at the asked size.
    EXPECT_DOUBLE_EQ(QuranFont::font(18).pointSizeF(), 18);
}
