/*
 * Renders a progress ring widget off screen and judges it by the colour of single pixels on its
 * stroke. The clamping rule is checked on its own through a static function, so those cases need
 * no widget. An image is a snapshot: after a setter the ring has to be drawn again before its
 * colours are read. The last test renders by itself, because it needs a black ground and other
 * render flags than the shared helper uses.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QImage>
#include <QPainter>

#include "Design/Ink.h"
#include "Views/ProgressRing.h"

using namespace kestrivalon;

namespace {

// The ring drawn by the widget, 40 × 40 with a 4-point line, on white.
QImage drawn(ProgressRing& ring)
{
    ring.resize(40, 40);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    ring.render(&image);
    return image;
}

// Each channel may be off by up to 7, which absorbs edge smoothing; red and blue differ by 255 in
// two channels and cannot be confused.
bool isColour(const QImage& image, QPoint point, QColor colour)
{
    const QColor pixel = image.pixelColor(point);
    return std::abs(pixel.red() - colour.red()) < 8 && std::abs(pixel.green() - colour.green()) < 8
        && std::abs(pixel.blue() - colour.blue()) < 8;
}

// Points on the visible half of the stroke (the circle's radius is 20, half the line lies outside
// the frame): at twelve and three o'clock and at the diagonals.
const QPoint top(20, 1);
// From the centre (20, 20) this is 14 right and 14 up, about 19.8 away, so just inside the radius
// of 20.
const QPoint upperRight(34, 6);
const QPoint right(39, 20);
const QPoint lowerLeft(6, 34);
const QPoint upperLeft(6, 6);

} // namespace

TEST(ProgressRingTest, DrawnFractionClampsAndTreatsNonFiniteValuesAsZero)
{
    struct Case {
        double progress;
        double fraction;
    };
    const Case cases[] = {{0, 0}, {0.25, 0.25}, {1, 1}, {-0.5, 0}, {1.5, 1},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0}};
    for (const Case& testCase : cases) {
        // Exact comparison works because 0, 0.25 and 1 have exact binary forms. A NaN result would
        // fail, as NaN equals nothing.
        EXPECT_EQ(ProgressRing::drawnFraction(testCase.progress), testCase.fraction) << testCase.progress;
    }
}

TEST(ProgressRingTest, ArcGrowsClockwiseFromTwelveInBothDirections)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        ProgressRing ring;
        ring.setLayoutDirection(direction);
        ring.setColor(Qt::red);
        ring.setTrack(QColor(Qt::blue));
        ring.setLineWidth(4);
        ring.setProgress(0.25);
        // A quarter runs from twelve to three o'clock, so only the upper right point is covered.
        // Red at the upper left would mean the arc ran the other way or was mirrored by the
        // right-to-left layout.
        const QImage quarter = drawn(ring);
        EXPECT_TRUE(isColour(quarter, upperRight, Qt::red)) << direction;
        EXPECT_TRUE(isColour(quarter, upperLeft, Qt::blue)) << direction;
        EXPECT_TRUE(isColour(quarter, lowerLeft, Qt::blue)) << direction;

        ring.setProgress(0);
        const QImage empty = drawn(ring);
        EXPECT_TRUE(isColour(empty, top, Qt::blue));
        EXPECT_TRUE(isColour(empty, right, Qt::blue));

        ring.setProgress(1);
        const QImage full = drawn(ring);
        for (const QPoint point : {top, upperRight, right, lowerLeft, upperLeft}) {
            EXPECT_TRUE(isColour(full, point, Qt::red)) << point.x() << "," << point.y();
        }
        // Not a number draws the empty ring, never something undefined.
        ring.setProgress(std::numeric_limits<double>::quiet_NaN());
        EXPECT_TRUE(isColour(drawn(ring), upperRight, Qt::blue));
    }
}

TEST(ProgressRingTest, TrackDefaultsToTheTokenOfTheWidgetsAppearance)
{
    ProgressRing ring;
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x23, 0x23, 0x25));
    ring.setPalette(palette);
    ring.setLineWidth(4);
    ring.resize(40, 40);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // DrawChildren alone leaves out the window background, so the translucent track blends with
    // the black fill. The expected grey is 0.15 * 255 = 38.25, give or take 6.
    ring.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // White at 0.15 over black.
    EXPECT_NEAR(qGray(image.pixel(top)), 0.15 * 255, 6);
}
