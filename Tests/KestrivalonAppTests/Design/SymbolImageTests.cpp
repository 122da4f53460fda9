/*
 * Checks that symbols are found by name and drawn in the asked colour, at the asked size and in
 * the right place. Most checks render a symbol and then read the pixels back, either through a
 * helper that measures how much is covered and in which colour, or directly for the position. The
 * list of names must match the symbol set exactly, so it has to change together with it. The
 * remaining tests cover unknown names and the choice of chevron for a layout direction.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Design/SymbolImage.h"
#include "TestSupport/LogCapture.h"

using namespace kestrivalon;

namespace {

// Every symbol the notch, the pause screen, the app window and the settings window name.
const char* const namesTheViewsUse[] = {
    "arrow.counterclockwise", "arrow.counterclockwise.circle", "arrow.up.right", "bell", "book", "book.closed",
    "building.columns", "calendar.badge.exclamationmark", "checkmark", "checkmark.circle", "checkmark.circle.fill",
    "checkmark.shield.fill", "chevron.down", "chevron.left", "chevron.right", "chevron.up", "circle.dotted", "clock",
    "doc.on.doc", "drop", "ear", "exclamationmark.circle", "exclamationmark.triangle", "figure.walk", "gearshape",
    "hand.point.up.left", "hand.raised", "hands.and.sparkles", "heart", "hourglass", "info.circle", "laptopcomputer",
    "location", "location.fill", "location.slash", "lock.fill", "macwindow", "mappin.and.ellipse",
    "mappin.circle.fill", "mappin.slash.circle", "moon", "moon.circle", "moon.haze", "moon.stars", "moon.stars.fill",
    "play.fill", "return", "speaker.slash.fill", "speaker.wave.1.fill", "speaker.wave.2", "speaker.wave.2.fill",
    "speaker.wave.3.fill", "star", "star.fill", "sun.horizon", "sun.horizon.fill", "sun.max", "sun.max.fill",
    "sun.min", "sun.min.fill", "sunrise", "sunset", "text.bubble", "tshirt", "xmark", "xmark.circle",
};

// How much of the image is covered, and whether every covered pixel has the colour.
struct Coverage {
    double share = 0;
    bool onlyTheColour = true;
};

// Counts only pixels with an alpha above 200 of 255, so the soft edges of a shape neither add to
// the share nor are judged by colour. The image must have pixels: an empty one gives 0 / 0, which
// is not a number and fails the comparisons made with it.
Coverage coverage(const QImage& image, QColor colour)
{
    // Converted out of any premultiplied format, where the colour channels are scaled by the
    // alpha. The two steps of tolerance per channel below absorb the rounding of that conversion.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    Coverage result;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor pixel = pixels.pixelColor(x, y);
            if (pixel.alpha() > 200) {
                ++covered;
                if (std::abs(pixel.red() - colour.red()) > 2 || std::abs(pixel.green() - colour.green()) > 2
                    || std::abs(pixel.blue() - colour.blue()) > 2) {
                    result.onlyTheColour = false;
                }
            }
        }
    }
    result.share = static_cast<double>(covered) / (pixels.width() * pixels.height());
    return result;
}

} // namespace

TEST(SymbolImageTest, EveryNameTheViewsUseIsDrawnInTheColour)
{
    const QColor colour(0x30, 0xD1, 0x58);
    for (const char* name : namesTheViewsUse) {
        ASSERT_TRUE(SymbolImage::contains(QString::fromLatin1(name))) << name;
        const QPixmap pixmap = SymbolImage::pixmap(QString::fromLatin1(name), colour, 24, 2);
        const Coverage drawn = coverage(pixmap.toImage(), colour);
        // At 24 points and ratio 2 the pixmap has 48 × 48 = 2304 pixels, so the bounds ask for at
        // least 70 covered pixels and at most 2073. That rules out both a blank image and a filled
        // square.
        EXPECT_GT(drawn.share, 0.03) << name;
        EXPECT_LT(drawn.share, 0.9) << name;
        EXPECT_TRUE(drawn.onlyTheColour) << name;
    }
    // The loop shows that each listed name exists; equal counts then show that the set holds no
    // others, as long as the list has no duplicates.
    EXPECT_EQ(SymbolImage::names().size(), static_cast<qsizetype>(std::size(namesTheViewsUse)));
}

TEST(SymbolImageTest, PixmapsFollowTheDevicePixelRatio)
{
    const QPixmap single = SymbolImage::pixmap(QStringLiteral("clock"), Qt::white, 12, 1);
    const QPixmap doubled = SymbolImage::pixmap(QStringLiteral("clock"), Qt::white, 12, 2);
    EXPECT_EQ(single.size(), QSize(12, 12));
    EXPECT_EQ(doubled.size(), QSize(24, 24));
    EXPECT_EQ(doubled.devicePixelRatio(), 2);
    EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(12, 12));
}

TEST(SymbolImageTest, PaintFitsTheSymbolIntoTheSquareOfTheRectangle)
{
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // A new QImage starts with undefined contents, and leftover alpha would count as drawing in
    // the check below.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    SymbolImage::paint(painter, QStringLiteral("circle.dotted"), Qt::white, QRectF(0, 0, 60, 20));
    painter.end();
    // A 20-point square centred at x 30: nothing outside 20…40 points (40…80 pixels).
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                EXPECT_GE(x, 40);
                EXPECT_LT(x, 80);
            }
        }
    }
}

TEST(SymbolImageTest, AnUnknownNameDrawsNothingAndIsLogged)
{
    LogCapture log;
    const QPixmap pixmap = SymbolImage::pixmap(QStringLiteral("no.such.symbol"), Qt::white, 12, 1);
    EXPECT_EQ(coverage(pixmap.toImage(), Qt::white).share, 0);
    EXPECT_FALSE(SymbolImage::contains(QStringLiteral("no.such.symbol")));
    // One line after both calls: pixmap() logs the unknown name, contains() only answers. It is an
    // ASSERT because front() needs a line to read.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().front().contains(QStringLiteral("no.such.symbol")));
}

TEST(SymbolImageTest, ChevronsPointAlongTheReadingDirectionAndBack)
{
    const struct {
        bool towardsEnd;
        Qt::LayoutDirection direction;
        const char* symbol;
    } cases[] = {
        {true, Qt::LeftToRight, "chevron.right"},
        {false, Qt::LeftToRight, "chevron.left"},
        {true, Qt::RightToLeft, "chevron.left"},
        {false, Qt::RightToLeft, "chevron.right"},
        // An automatic direction reads as left to right, as Qt lays it out.
        {true, Qt::LayoutDirectionAuto, "chevron.right"},
    };
    // Right to left swaps the two symbols, so the end of the line lies to the left there and
    // "towards the end" gives chevron.left.
    for (const auto& test : cases) {
        EXPECT_EQ(SymbolImage::chevron(test.towardsEnd, test.direction), QString::fromLatin1(test.symbol))
            << test.towardsEnd << " " << test.direction;
    }
}
