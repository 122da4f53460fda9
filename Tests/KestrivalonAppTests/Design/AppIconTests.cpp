#include <gtest/gtest.h>

#include "Design/AppIcon.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using notchFixtures::saveRender;

// At every installed size: the tile leaves the theme's usual margin from 32 pixels up and none
// below, its corners are rounded off, and the white mark sits in its middle.
TEST(AppIconTest, TileAndMarkAtEverySize)
{
    for (const int size : AppIcon::sizes) {
        const QImage image = AppIcon::image(size);
        ASSERT_EQ(image.size(), QSize(size, size));
        const int margin = size >= 32 ? size / 16 : 0;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(image.pixel(margin, margin)), 0) << size << ": the corner is rounded";
        EXPECT_EQ(qAlpha(image.pixel(size / 2, margin + 1)), 255) << size;
        if (margin > 0) {
            // Antialiasing may leave a trace on the row outside the tile's edge, never more.
            EXPECT_LT(qAlpha(image.pixel(size / 2, margin - 1)), 16) << size;
        }
        // The crescent's thick lower-left part is white; the opening at its upper right is the tile.
        const QRgb crescent = image.pixel(size * 36 / 100, size * 60 / 100);
        EXPECT_GT(qGray(crescent), 200) << size;
        saveRender(image, "app-icon-" + std::to_string(size));
    }
}


