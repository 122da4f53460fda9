/*
 * Checks the level display for volume and brightness through the static functions of LevelHUDView:
 * the symbol, the bar's fill, the spoken label and value, and the painting itself. The first tests
 * feed single levels, including muted, out-of-range and non-finite ones. The last paints into an
 * image in both layout directions and probes pixels on its middle row.
 */
#include <gtest/gtest.h>

#include <limits>

#include <QImage>
#include <QPainter>

#include "Localization/Localization.h"
#include "Notch/LevelHUDView.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

// NaN compares false with each threshold, so a plain chain of less-than checks would fall through
// to the loudest symbol; the tests pin it to the quietest.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr auto volume = LevelHUD::Kind::volume;
constexpr auto brightness = LevelHUD::Kind::brightness;

} // namespace

TEST(LevelHUDViewTest, SymbolsAtTheThresholds)
{
    struct Case {
        LevelHUD hud;
        const char* symbol;
    };
    // The limits belong to the upper step: 0.5 is already the large sun, 0.34 the second wave and
    // 0.67 the third. Volume shows the slash at zero or when muted, whatever the level.
    const Case cases[] = {
        {{brightness, 0.49, false}, "sun.min.fill"},
        {{brightness, 0.5, false}, "sun.max.fill"},
        {{volume, 0, false}, "speaker.slash.fill"},
        {{volume, 0.6, true}, "speaker.slash.fill"},
        {{volume, 0.01, false}, "speaker.wave.1.fill"},
        {{volume, 0.3399, false}, "speaker.wave.1.fill"},
        {{volume, 0.34, false}, "speaker.wave.2.fill"},
        {{volume, 0.6699, false}, "speaker.wave.2.fill"},
        {{volume, 0.67, false}, "speaker.wave.3.fill"},
        {{volume, 1, false}, "speaker.wave.3.fill"},
        // A level that is not a number is no sound, not a loud one.
        {{volume, notANumber, false}, "speaker.slash.fill"},
        {{brightness, notANumber, false}, "sun.min.fill"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(LevelHUDView::symbolName(testCase.hud), QString::fromLatin1(testCase.symbol))
            << testCase.hud.level << (testCase.hud.muted ? " muted" : "");
    }
}

TEST(LevelHUDViewTest, BarClampsAndCountsNonFiniteLevelsAsEmpty)
{
    struct Case {
        double level;
        double fill;
    };
    // Finite levels are clamped, so 1.7 fills all 100, but infinity counts as no reading and
    // leaves the bar empty instead of full.
    const Case cases[] = {{0.45, 45}, {0, 0}, {1, 100}, {-0.2, 0}, {1.7, 100}, {notANumber, 0}, {infinity, 0},
        {-infinity, 0}};
    for (const Case& testCase : cases) {
        EXPECT_DOUBLE_EQ(LevelHUDView::barFillWidth(testCase.level, 100), testCase.fill) << testCase.level;
    }
    EXPECT_EQ(LevelHUDView::barFillWidth(0.5, notANumber), 0);
    EXPECT_EQ(LevelHUDView::shownLevel({volume, 0.6, true}), 0);
    EXPECT_EQ(LevelHUDView::shownLevel({brightness, 1.4, false}), 1);
    EXPECT_EQ(LevelHUDView::shownLevel({volume, notANumber, false}), 0);
}

TEST(LevelHUDViewTest, AccessibleLabelAndPercentage)
{
    // The stored language is set before install(), and the scope stays alive while the English
    // texts are compared.
    LocalizationScope scope(storedLanguage("en"));
    Localization::install();
    EXPECT_EQ(LevelHUDView::accessibilityLabel({brightness, 0.5, false}), QStringLiteral("Brightness"));
    EXPECT_EQ(LevelHUDView::accessibilityLabel({volume, 0.5, false}), QStringLiteral("Volume"));
    EXPECT_EQ(LevelHUDView::accessibilityLabel({volume, 0.5, true}), QStringLiteral("Volume muted"));
    EXPECT_EQ(LevelHUDView::accessibilityValue({volume, 0.45, false}), QStringLiteral("45%"));
    // The spoken value follows the level shown, not the one stored: muted at 0.6 reads 0%.
    EXPECT_EQ(LevelHUDView::accessibilityValue({volume, 0.6, true}), QStringLiteral("0%"));
    EXPECT_EQ(LevelHUDView::accessibilityValue({volume, notANumber, false}), QStringLiteral("0%"));
}

TEST(LevelHUDViewTest, RightToLeftMirrorsTheSymbolAndTheBar)
{
    // Around a 180-point housing: the symbol in one ear, the bar filling from the leading edge
    // of the other. Probed at the ears' middles, left to right and mirrored.
    const QSizeF size(332, 24);
    // The ears are (332 - 180) / 2 = 76 wide, so the left one spans 0 to 76 with its middle at 38,
    // and the right one starts at 256.
    const auto draw = [&](Qt::LayoutDirection direction) {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        LevelHUDView::paint(painter, QRectF(QPointF(), size), {volume, 0.5, false}, 180, 0.5, direction);
        return image;
    };
    // The image starts black, so a grey value above 200 means bright drawing; the unfilled part of
    // the bar has to stay below that.
    const auto lit = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 200; };
    const QImage leftToRight = draw(Qt::LeftToRight);
    const QImage rightToLeft = draw(Qt::RightToLeft);
    // The symbol is centred in the leading ear (x 0…76).
    EXPECT_TRUE(lit(leftToRight, 38, 12) || lit(leftToRight, 37, 12) || lit(leftToRight, 36, 12));
    // Mirrored, the bar is in this ear. Half of its 52 points is 26, so the fill covers 268 to
    // 293, and pixel 37 mirrors 294, the first one past it.
    EXPECT_FALSE(lit(rightToLeft, 37, 12));
    // The bar runs from 268 to 320; half filled from the leading end.
    EXPECT_TRUE(lit(leftToRight, 272, 12));
    EXPECT_FALSE(lit(leftToRight, 316, 12));
    // Pixel x mirrors to 332 - x - 1, as the columns run from 0 to 331: 272 becomes 59 and 316
    // becomes 15.
    EXPECT_TRUE(lit(rightToLeft, 332 - 272 - 1, 12));
    EXPECT_FALSE(lit(rightToLeft, 332 - 316 - 1, 12));
    // The bar mirrors exactly; the symbol moves to the other ear but keeps its drawing.
    for (int x = 256; x < 332; ++x) {
        EXPECT_EQ(lit(leftToRight, x, 12), lit(rightToLeft, 331 - x, 12)) << x;
    }
}
