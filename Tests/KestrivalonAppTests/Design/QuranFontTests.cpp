#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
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

// The start only asks for the registration; the first Arabic text makes it.
TEST(QuranFont, AskedForAtStartIsRegisteredByTheFirstArabicText)
{
    const auto familiesBefore = QFontDatabase::families();
    QuranFont::registerOnFirstUse();
    EXPECT_EQ(QFontDatabase::families(), familiesBefore) << "nothing read yet";
    EXPECT_EQ(QFontInfo(QuranFont::font(20)).family(), QStringLiteral("Amiri Quran"));
    EXPECT_TRUE(QuranFont::isAvailable());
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

TEST(QuranFont, ANamedPipeInThePlaceOfTheFontIsNeverWaitedOn)
{
    QTemporaryDir content;
    ASSERT_TRUE(QDir(content.path()).mkpath(QStringLiteral("Fonts")));
    const std::filesystem::path folder(content.path().toStdString());
    const std::filesystem::path pipe = folder / QuranFont::fileInContentFolder;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    LogCapture log;
    // On a thread of its own, so that a read that waits for a writer cannot hang the test: the
    // test plays the writer that ends it.
    auto registering = std::async(std::launch::async, [&] { QuranFont::registerFont(folder); });
    const bool returned = registering.wait_for(std::chrono::seconds(3)) == std::future_status::ready;
    if (!returned) {
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(writer);
    }
    registering.wait();
    EXPECT_TRUE(returned) << "the start would hang on the pipe";
    // Unless the desktop has the font itself, the log says why it is not used.
    if (!QuranFont::isAvailable()) {
        ASSERT_EQ(log.lines().size(), 1) << log.lines();
        EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("not a regular file"))) << log.lines()[0];
    }
}
