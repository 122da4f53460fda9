#include <gtest/gtest.h>

#include <cmath>

#include "Design/BrandMark.h"

using namespace kestrivalon;

TEST(BrandMarkTest, FillsASquareTargetFromItsDesignBox)
{
    // In a 502-point square one design unit is one point. The disc touches the left edge and
    // ends 2 units above the bottom; the star's right point is the right edge. (The disc's very
    // top lies in the cut-out, so the crescent itself begins just under the top edge.)
    const QPainterPath mark = BrandMark::path(QRectF(0, 0, 502, 502));
    const QRectF bounds = mark.boundingRect();
    EXPECT_NEAR(bounds.left(), 0, 0.01);
    EXPECT_NEAR(bounds.top(), 0, 1);
    EXPECT_NEAR(bounds.right(), 502, 0.01);
    EXPECT_NEAR(bounds.bottom(), 500, 0.01);
    // Design points, moved to the target: the crescent opens toward the star at its upper right.
    const auto point = [](double x, double y) { return QPointF(x - 238, y - 316); };
    EXPECT_FALSE(mark.contains(point(520, 560)));
    EXPECT_TRUE(mark.contains(point(300, 700)));
    EXPECT_TRUE(mark.contains(point(640, 440)));
    EXPECT_FALSE(mark.contains(point(730, 800)));
}

TEST(BrandMarkTest, KeepsItsProportionsInWideAndTallTargets)
{
    // At the height's scale, centred across; at the width's scale, centred down.
    const QRectF wide = BrandMark::path(QRectF(0, 0, 32, 16)).boundingRect();
    EXPECT_NEAR(wide.bottom(), 16 * 500.0 / 502, 0.01);
    EXPECT_NEAR(wide.left(), 8, 0.01);
    EXPECT_NEAR(wide.right(), 24, 0.01);
    const QRectF tall = BrandMark::path(QRectF(0, 0, 16, 32)).boundingRect();
    EXPECT_NEAR(tall.width(), 16, 0.01);
    EXPECT_NEAR(tall.bottom(), 8 + 16 * 500.0 / 502, 0.01);
}

TEST(BrandMarkTest, StarPointsAreFortyFiveDegreesApartFromTheTop)
{
    const QPainterPath star = RubAlHizb::path(QRectF(0, 0, 13, 13));
    ASSERT_GE(star.elementCount(), 16);
    EXPECT_NEAR(star.elementAt(0).x, 6.5, 1e-9);
    EXPECT_NEAR(star.elementAt(0).y, 0, 1e-9);
    // The point after the top one, 45 degrees clockwise.
    EXPECT_NEAR(star.elementAt(2).x, 6.5 + 6.5 * std::sin(M_PI / 4), 1e-9);
    EXPECT_NEAR(star.elementAt(2).y, 6.5 - 6.5 * std::cos(M_PI / 4), 1e-9);
    EXPECT_NEAR(std::hypot(star.elementAt(1).x - 6.5, star.elementAt(1).y - 6.5), 0.765 * 6.5, 1e-9);
    // A non-square frame: the smaller side, centred.
    const QRectF bounds = RubAlHizb::path(QRectF(0, 0, 40, 20)).boundingRect();
    EXPECT_NEAR(bounds.center().x(), 20, 1e-9);
    EXPECT_NEAR(bounds.height(), 20, 1e-9);
}

TEST(BrandMarkTest, MenuBarIconHasSharpOneAndTwoTimesImages)
{
    const QIcon icon = BrandMark::menuBarIcon(16, Qt::white);
    EXPECT_TRUE(icon.isMask());
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
    const QImage doubled = BrandMark::image(16, Qt::white, 2);
    EXPECT_EQ(doubled.size(), QSize(32, 32));
    // The disc's lower left is filled, the top right corner is empty.
    EXPECT_GT(qAlpha(doubled.pixel(6, 22)), 200);
    EXPECT_EQ(qAlpha(doubled.pixel(31, 31)), 0);
}
