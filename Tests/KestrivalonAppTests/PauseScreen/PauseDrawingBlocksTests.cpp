/*
 * Checks the pieces the pause screen is drawn from without showing a window: colours, bar and
 * strand lengths, tile paths, the glow's rectangle, row timing, button looks and the verse's text.
 * The tests call static functions or small value objects and share nothing with each other, so
 * they can run in any order. The expected numbers are written out by hand, so a changed design
 * constant must be changed here as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Design/Ink.h"
#include "PauseScreen/PauseGlow.h"
#include "PauseScreen/PauseInk.h"
#include "PauseScreen/PillButtonStyle.h"
#include "PauseScreen/PrayerTile.h"
#include "PauseScreen/RiseIn.h"
#include "PauseScreen/VerseBlock.h"
#include "PauseScreen/WindowBar.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

TEST(PauseInkTest, MarksLeanTowardThePageContrastAndAlphasFollowTheAppearance)
{
    // In light, mark takes 70 % of each channel: 0x64 is 100 and gives 70, 0x46. In dark it goes
    // 30 % of the way to 255: 0x50 is 80 and gives 132.5, rounded to 133, 0x85.
    const AdaptiveColor tint = AdaptiveColor::adaptive(0x6464C8, 1, 0x5050A0, 1);
    const AdaptiveColor mark = PauseInk::mark(tint);
    EXPECT_EQ(mark.light, (Rgba{0x46468C, 1}));
    EXPECT_EQ(mark.dark, (Rgba{0x8585BD, 1}));
    // The dark alpha comes first and the light one second: 0.16 lands on dark, 0.20 on light.
    const AdaptiveColor star = PauseInk::alpha(tint, 0.16, 0.20);
    EXPECT_EQ(star.light, (Rgba{0x6464C8, 0.20}));
    EXPECT_EQ(star.dark, (Rgba{0x5050A0, 0.16}));

    // Fajr's colour for sunrise, the accent on a Friday.
    EXPECT_EQ(
        PauseInk::tint(PauseContent(PauseVariant::prayer(PrayerName::sunrise))), Ink::prayerColor(PrayerName::fajr));
    EXPECT_EQ(PauseInk::tint(PauseContent(PauseVariant::iftar())), Ink::prayerColor(PrayerName::maghrib));
    EXPECT_EQ(PauseInk::tint(PauseContent(PauseVariant::jumuah())), Ink::accent);
}

TEST(WindowBarTest, FillLengthStrandsAndFrame)
{
    struct Case {
        double fraction;
        double fill;
    };
    // The full bar is 380 long and fills round to whole units, so 95.5 becomes 96. Fractions
    // outside 0 to 1 are held at the ends, and a fraction that is no number counts as empty.
    const Case cases[] = {
        {0, 0}, {1, 380}, {0.25, 95}, {95.5 / 380, 96}, {-0.2, 0}, {1.5, 380},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WindowBar::fillLength(test.fraction), test.fill) << test.fraction;
    }

    // At the start the strands are all fade; at the end they are cut off by the frame.
    const auto empty = WindowBar::threads(0);
    EXPECT_EQ(empty[0], (WindowBar::Thread{12, 12}));
    // A strand of 4 with a fade of 9 would put the solid stop below zero, so the stop is held at
    // 0.
    EXPECT_EQ(empty[1], (WindowBar::Thread{4, 9}));
    EXPECT_EQ(empty[2], (WindowBar::Thread{9, 12}));
    for (const auto& thread : empty) {
        EXPECT_EQ(thread.solidStop(), 0);
    }
    EXPECT_EQ(WindowBar::threadFrame(0), 12);
    // The first strand runs 12 past the fill: 95 + 12 = 107, of which the first 95 are solid.
    EXPECT_DOUBLE_EQ(WindowBar::threads(95)[0].solidStop(), 95.0 / 107.0);
    EXPECT_EQ(WindowBar::threadFrame(380), 380);
    // 370 + 12 would be 382, so the frame stops at the bar's 380.
    EXPECT_EQ(WindowBar::threadFrame(370), 380);
}

TEST(PrayerTileTest, StarAndCheckGeometry)
{
    EXPECT_EQ(PrayerTile::star().boundingRect(), QRectF(2, 2, 72, 72));
    // Twice the margin and twice the size: the star scales with the rectangle it is given.
    EXPECT_EQ(PrayerTile::starPath(QRectF(0, 0, 152, 152)).boundingRect(), QRectF(4, 4, 144, 144));
    EXPECT_EQ(PrayerTile::star().elementCount(), 17);

    // In the 30 × 30 frame the unit is 1.25.
    const QRectF frame(0, 0, 30, 30);
    // Divided by 1.25, the three points are (6, 12.5), (10, 16.5) and (18, 8).
    const QPainterPath check = PrayerTile::checkPath(frame);
    ASSERT_EQ(check.elementCount(), 3);
    EXPECT_EQ(QPointF(check.elementAt(0)), QPointF(7.5, 15.625));
    EXPECT_EQ(QPointF(check.elementAt(1)), QPointF(12.5, 20.625));
    EXPECT_EQ(QPointF(check.elementAt(2)), QPointF(22.5, 10));
    EXPECT_TRUE(PrayerTile::checkPath(frame, 0).isEmpty());
    EXPECT_TRUE(PrayerTile::checkPath(frame, std::numeric_limits<double>::quiet_NaN()).isEmpty());
    // The short first stroke is under a third of the whole: a quarter of the way is still on it, a half is not.
    const QPainterPath quarter = PrayerTile::checkPath(frame, 0.25);
    // The first stroke is about 7.07 long out of 21.66. A quarter is 5.4 and needs one line; a
    // half is 10.8 and needs part of the second.
    ASSERT_EQ(quarter.elementCount(), 2);
    EXPECT_NEAR(quarter.length(), check.length() / 4, 1e-9);
    const QPainterPath half = PrayerTile::checkPath(frame, 0.5);
    ASSERT_EQ(half.elementCount(), 3);
    EXPECT_NEAR(half.length(), check.length() / 2, 1e-9);
}

TEST(PauseGlowTest, TheEllipseRisesFromAboveTheTopEdge)
{
    // The centre lies at (960, -100), above the screen, and the lower edge reaches down to 400.
    EXPECT_EQ(PauseGlow::ellipse(QRectF(0, 0, 1920, 1080)), QRectF(-80, -600, 2080, 1000));
}

TEST(RiseInTest, RowsEnterOneAfterAnotherOrTogetherWithReducedMotion)
{
    EXPECT_EQ(RiseIn::progress(0, 0, false), 0);
    // Row n starts n × 0.06 s late and takes 0.52 s, so row 1 only begins at 0.06, and row 6 runs
    // from 0.36 to 0.88.
    EXPECT_EQ(RiseIn::progress(1, 0.06, false), 0);
    EXPECT_GT(RiseIn::progress(0, 0.06, false), 0);
    EXPECT_EQ(RiseIn::progress(6, 0.36 + 0.52, false), 1);
    EXPECT_LT(RiseIn::progress(6, 0.36 + 0.50, false), 1);
    EXPECT_EQ(RiseIn::offset(0, false), 10);
    EXPECT_EQ(RiseIn::offset(1, false), 0);
    EXPECT_DOUBLE_EQ(RiseIn::totalDuration(7, false), 0.36 + 0.52);

    // Reduced: all rows alike, in place, over 0.3 s.
    EXPECT_EQ(RiseIn::progress(0, 0.15, true), RiseIn::progress(6, 0.15, true));
    EXPECT_EQ(RiseIn::progress(6, 0.3, true), 1);
    EXPECT_EQ(RiseIn::offset(0, true), 0);
    EXPECT_EQ(RiseIn::totalDuration(7, true), 0.3);
}

TEST(PillButtonStyleTest, KindsDifferInPaddingFillAndLabel)
{
    using Kind = PillButtonStyle::Kind;
    const PillButtonStyle primary{Kind::primary};
    const PillButtonStyle secondary{Kind::secondary};
    const PillButtonStyle plain{Kind::plain};
    EXPECT_EQ(primary.horizontalPadding(), 18);
    EXPECT_EQ(secondary.horizontalPadding(), 16);
    EXPECT_EQ(plain.horizontalPadding(), 12);
    EXPECT_EQ(primary.fill(), Ink::accent);
    EXPECT_EQ(secondary.fill(), Ink::Pause::secondaryFill);
    EXPECT_EQ(plain.fill().light.alpha, 0);
    EXPECT_EQ(primary.foreground(true), Ink::onAccent);
    EXPECT_EQ(secondary.foreground(false), Ink::text);
    EXPECT_EQ(plain.foreground(false), Ink::textSecondary);
    // Of the labels tested here, the plain one changes with the flag. The hover motion in the view
    // tests runs between these same two colours.
    EXPECT_EQ(plain.foreground(true), Ink::text);
    EXPECT_GT(primary.font().weight(), plain.font().weight());
}

TEST(VerseBlockTest, GlossAndTheArabicLineLimits)
{
    PauseContent fajr(PauseVariant::prayer(PrayerName::fajr));
    EXPECT_EQ(VerseBlock::gloss(fajr), *fajr.transliteration + QStringLiteral(" · ") + fajr.meaning);
    const PauseContent asr(PauseVariant::prayer(PrayerName::asr));
    // Without a transliteration the gloss is the meaning alone, with no separator left in front.
    EXPECT_EQ(VerseBlock::gloss(asr), asr.meaning);

    // A long line on a narrow screen shrinks, then is cut after two lines.
    PauseContent isha(PauseVariant::prayer(PrayerName::isha));
    const VerseBlock wide(isha);
    EXPECT_LE(wide.arabicLayout(900).lineCount(), 2);
    EXPECT_LE(wide.arabicLayout(900).size().width(), 900);
    // Three copies make the line too long for two rows of 300 even at the smallest scale, so both
    // the shrinking and the cut are reached.
    isha.arabic = isha.arabic + QLatin1Char(' ') + isha.arabic + QLatin1Char(' ') + isha.arabic;
    const VerseBlock narrow(isha);
    const WrappedText cut = narrow.arabicLayout(300);
    EXPECT_EQ(cut.lineCount(), 2);
    EXPECT_DOUBLE_EQ(cut.scale(), VerseBlock::minimumScale);
    EXPECT_TRUE(cut.isElided());
}
