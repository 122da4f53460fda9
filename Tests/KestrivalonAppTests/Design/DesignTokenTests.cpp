/*
 * Holds the app's colours, animation curves and interface font to exact expected values. Colours
 * are resolved once per appearance and compared with literals or with blends of the system
 * colours. Springs and timing curves are first checked as plain functions of time; the animations
 * are then compared with those same functions, so a wrong curve shows up in its own test first.
 * Animations are moved by hand through setCurrentTime, so no test waits for real time to pass.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QFontInfo>
#include <QPalette>

#include "Design/Ink.h"
#include "Design/Motion.h"
#include "Design/TypeScale.h"
#include "Design/UiFont.h"

using namespace kestrivalon;

namespace {

constexpr auto dark = Appearance::dark;
constexpr auto light = Appearance::light;

} // namespace

TEST(InkTest, AdaptiveTokensResolvePerAppearance)
{
    // The accent is the green darkened 30 % toward black in the light appearance only.
    EXPECT_EQ(Ink::accent.resolved(dark), SystemColors::green.dark);
    EXPECT_EQ(Ink::accent.resolved(light), SystemColors::green.light.blended(SystemColors::black, 0.3));
    // The literal also catches a changed system green, which the line above would follow without
    // failing because it recomputes the blend.
    EXPECT_EQ(Ink::accent.color(light), QColor(0x24, 0x8B, 0x3E));
    EXPECT_EQ(Ink::prayed, Ink::accent);
    // The track: white at 0.15 in the dark, the faintest label level in the light.
    EXPECT_EQ(Ink::track.resolved(dark), (Rgba{0xFFFFFF, 0.15}));
    EXPECT_EQ(Ink::track.resolved(light), SystemColors::quaternaryLabel.light);
    // Tokens that are the same colour under two names.
    EXPECT_EQ(Ink::sacred, Ink::attention);
    EXPECT_EQ(Ink::favourite, Ink::warning);
    EXPECT_EQ(Ink::textSecondary, Ink::textTertiary);
    EXPECT_EQ(Ink::onAccent, Ink::surface);
}

TEST(InkTest, PauseScreenPairs)
{
    EXPECT_EQ(Ink::Pause::background.color(dark), QColor(0x23, 0x23, 0x25));
    EXPECT_EQ(Ink::Pause::background.color(light), QColor(0xEC, 0xEC, 0xEE));
    // The three arrays run in parallel, and the loop's length comes from this one, so a token
    // added here needs an alpha at the same index in both others. Index 3, the line, is white at
    // 0.28 in the dark and black at 0.26 in the light.
    const AdaptiveColor others[] = {Ink::Pause::track, Ink::Pause::chipBorder, Ink::Pause::keyBorder, Ink::Pause::line,
        Ink::Pause::ground, Ink::Pause::secondaryFill, Ink::Pause::hover};
    const double darkAlphas[] = {0.14, 0.16, 0.24, 0.28, 0.16, 0.10, 0.08};
    const double lightAlphas[] = {0.10, 0.14, 0.20, 0.26, 0.14, 0.06, 0.05};
    for (std::size_t i = 0; i < std::size(others); ++i) {
        EXPECT_EQ(others[i].resolved(dark), (Rgba{0xFFFFFF, darkAlphas[i]})) << i;
        EXPECT_EQ(others[i].resolved(light), (Rgba{0x000000, lightAlphas[i]})) << i;
    }
}

TEST(InkTest, PrayerColoursOnBlackAreLightenedTowardWhite)
{
    EXPECT_EQ(Ink::prayerColor(PrayerName::isha), SystemColors::indigo);
    EXPECT_EQ(Ink::prayerColor(PrayerName::sunrise), SystemColors::orange);
    const AdaptiveColor onBlack = Ink::prayerOnBlack(PrayerName::isha);
    // Both appearances go toward white, the light one too, each from its own indigo. The dark
    // one's blue channel, 0xE6 = 230, gives 230 + 25 × 0.3 = 237.5, which rounds up to 0xEE.
    EXPECT_EQ(onBlack.dark, SystemColors::indigo.dark.blended(SystemColors::white, 0.3));
    EXPECT_EQ(onBlack.light, SystemColors::indigo.light.blended(SystemColors::white, 0.3));
    // 0x5E5CE6 lightened 30 %: each channel c + (255 − c) × 0.3.
    EXPECT_EQ(onBlack.color(dark), QColor(0x8E, 0x8D, 0xEE));
}

TEST(InkTest, TokensOnBlackAreFixedWhiteLevels)
{
    EXPECT_EQ(QColor(Ink::OnBlack::background), QColor(Qt::black));
    EXPECT_EQ(Ink::OnBlack::textSecondary, (Rgba{0xFFFFFF, 0.6}));
    // The tolerance allows for an alpha stored in eight bits: 0.12 × 255 = 30.6 becomes 31, and 31
    // / 255 = 0.1216.
    EXPECT_NEAR(QColor(Ink::OnBlack::border).alphaF(), 0.12, 0.005);
}

TEST(AppearanceTest, PaletteWithADarkWindowIsDark)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x23, 0x23, 0x25));
    EXPECT_EQ(appearanceOf(palette), Appearance::dark);
    palette.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEE));
    EXPECT_EQ(appearanceOf(palette), Appearance::light);
}

TEST(MotionTest, CriticallyDampedSpringsSettleWithoutOvershoot)
{
    // With critical damping the distance left is (1 + x)e^−x, where x = 2πt / response. It falls
    // to 0.001 near x = 9.23, and 9.23 / 2π gives the factor 1.47.
    for (const Spring& spring : {Motion::open, Motion::close}) {
        // About one and a half times the response to come within a thousandth of the end.
        EXPECT_NEAR(spring.duration(), 1.47 * spring.response, 0.02 * spring.response);
        double previous = 0;
        for (double t = 0; t <= spring.duration() + 0.05; t += 0.01) {
            const double value = spring.value(t);
            EXPECT_GE(value, previous - 1e-12) << t;
            EXPECT_LE(value, 1.0) << t;
            previous = value;
        }
        EXPECT_EQ(spring.value(0), 0);
        // The formula alone would still be about a thousandth short here, so an exact 1 needs
        // value() to land on the end once the duration is reached. Otherwise an animation would
        // stop just off its target.
        EXPECT_EQ(spring.value(spring.duration()), 1);
        const Easing easing = spring.easing();
        EXPECT_EQ(easing(0), 0);
        EXPECT_EQ(easing(1), 1);
        EXPECT_NEAR(easing(0.5), spring.value(spring.duration() / 2), 1e-9);
    }
    // The two springs differ only in time: the same curve over their own durations.
    EXPECT_NEAR(Motion::open.easing()(0.3), Motion::close.easing()(0.3), 1e-3);
}

TEST(MotionTest, UnderdampedSpringOvershootsAndSettles)
{
    const Spring bouncy{0.2, 0.85, 0};
    double highest = 0;
    for (double t = 0; t < bouncy.duration(); t += 0.001) {
        highest = std::max(highest, bouncy.value(t));
    }
    // From rest, a damping of 0.85 overshoots by e^(−0.85π / √(1 − 0.85²)), about 0.6 %, so the
    // peak should lie near 1.006.
    EXPECT_GT(highest, 1.0);
    EXPECT_LT(highest, 1.05);
    // Read just before the end, where the motion itself must already be close; at the full
    // duration a final snap to 1 would hide a jump.
    EXPECT_NEAR(bouncy.value(bouncy.duration() - 0.002), 1, 0.002);
}

TEST(MotionTest, TimingCurvesRunFromZeroToOne)
{
    for (const TimingCurve& curve : {Motion::entrance, Motion::easeOut, Motion::easeIn, Motion::easeInOut}) {
        EXPECT_EQ(curve.value(0), 0);
        EXPECT_EQ(curve.value(1), 1);
        EXPECT_EQ(curve.value(-1), 0);
        EXPECT_EQ(curve.value(2), 1);
        double previous = 0;
        for (double t = 0.01; t < 1; t += 0.01) {
            const double value = curve.value(t);
            EXPECT_GE(value, previous - 1e-9);
            previous = value;
        }
    }
    // Against the curve sampled densely: the entrance does most of its way early.
    const auto sampled = [](const TimingCurve& curve, double x) {
        double best = 0;
        // Larger than any distance between two values in 0…1, so the first sample is always taken.
        double bestError = 2;
        for (int i = 0; i <= 100000; ++i) {
            const double s = i / 100000.0;
            // A cubic Bézier from (0, 0) to (1, 1): the start point's term vanishes and the end
            // point's is s³. At s = 0.5 this is 0.375 × x1 + 0.375 × x2 + 0.125. The search finds
            // the s whose x is nearest and returns the y of that same s.
            const double bx = 3 * (1 - s) * (1 - s) * s * curve.x1 + 3 * (1 - s) * s * s * curve.x2 + s * s * s;
            if (std::abs(bx - x) < bestError) {
                bestError = std::abs(bx - x);
                best = 3 * (1 - s) * (1 - s) * s * curve.y1 + 3 * (1 - s) * s * s * curve.y2 + s * s * s;
            }
        }
        return best;
    };
    for (const double x : {0.1, 0.25, 0.5, 0.9}) {
        EXPECT_NEAR(Motion::entrance.value(x), sampled(Motion::entrance, x), 1e-4) << x;
        EXPECT_NEAR(Motion::easeOut.value(x), sampled(Motion::easeOut, x), 1e-4) << x;
    }
    EXPECT_GT(Motion::entrance.value(0.25), 0.75);
    EXPECT_NEAR(Motion::easeInOut.value(0.5), 0.5, 1e-6);
    // Holds because the curve is symmetric about its midpoint: what it has covered at 0.2 is what
    // remains at 0.8.
    EXPECT_NEAR(Motion::easeInOut.value(0.2) + Motion::easeInOut.value(0.8), 1, 1e-6);
    // A linear curve is the identity.
    EXPECT_NEAR((TimingCurve{0.25, 0.25, 0.75, 0.75}).value(0.37), 0.37, 1e-6);
}

TEST(MotionTest, CurveAnimationInterpolatesThroughItsEasing)
{
    CurveAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(100.0);
    animation.setCurve(Motion::entrance, 0.32);
    EXPECT_EQ(animation.duration(), 320);
    // 80 of 320 ms is a progress of 0.25, the argument the curve is asked for below.
    animation.setCurrentTime(80);
    EXPECT_NEAR(animation.currentValue().toDouble(), 100 * Motion::entrance.value(0.25), 1e-6);
    animation.setSpring(Motion::open);
    EXPECT_EQ(animation.duration(), std::lround(Motion::open.duration() * 1000));
}

TEST(MotionTest, AMovingValueMovesOnlyWhileItHasSomewhereToGo)
{
    int steps = 0;
    MovingValue value(0, [&steps] { ++steps; }, nullptr);
    EXPECT_FALSE(value.isMoving());

    value.moveTo(1, Movement::along(Motion::easeOut, 0.2));
    EXPECT_TRUE(value.isMoving());
    EXPECT_EQ(value.animation()->duration(), 200);
    value.animation()->setCurrentTime(100);
    EXPECT_NEAR(value.value(), Motion::easeOut.value(0.5), 1e-9);
    // A new target starts from where the value stands.
    value.moveTo(0, Movement::by(Spring{0.3, 1, 0}));
    EXPECT_NEAR(value.animation()->startValue().toDouble(), Motion::easeOut.value(0.5), 1e-9);
    // Qt stops an animation whose current time is set to its full duration, which is what ends the
    // movement here.
    value.animation()->setCurrentTime(value.animation()->duration());
    EXPECT_EQ(value.value(), 0);
    EXPECT_FALSE(value.isMoving());

    // The same target, a jump and no movement leave no timer running.
    value.moveTo(0, Movement::along(Motion::easeOut, 0.2));
    EXPECT_FALSE(value.isMoving());
    // Counted from here because the animated moves above have already called back; the jump must
    // add exactly one call.
    const int before = steps;
    value.moveTo(0.5, Movement::none());
    EXPECT_FALSE(value.isMoving());
    EXPECT_EQ(value.value(), 0.5);
    EXPECT_EQ(steps, before + 1);
    value.moveTo(1, Movement::along(Motion::easeOut, 0.2));
    value.finish();
    EXPECT_EQ(value.value(), 1);
    EXPECT_FALSE(value.isMoving());
}

TEST(MotionTest, RollFramesCountUpAndDownAndOnlyFadeWithoutADistance)
{
    // The rows follow one rule: the outgoing text stands at −direction × distance × progress, the
    // incoming one at direction × distance × (1 − progress). At 0.25, 20 and −1 that is 5 and −15.
    // The opacities are 1 − progress and progress, held within 0…1.
    const struct {
        double progress;
        double distance;
        double direction;
        RollFrame frame;
    } cases[] = {
        {0, 20, 1, {0, 20, 1, 0}},
        {0.5, 20, 1, {-10, 10, 0.5, 0.5}},
        {1, 20, 1, {-20, 0, 0, 1}},
        // Counting down: the old number leaves downwards, the new one comes from above.
        {0.25, 20, -1, {5, -15, 0.75, 0.25}},
        // Reduce motion: a cross-fade in place.
        {0.25, 0, -1, {0, 0, 0.75, 0.25}},
        // A spring's overshoot moves the texts but never fades past the end.
        {1.1, 20, 1, {-22, -2, 0, 1}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.progress);
        const RollFrame frame = RollFrame::at(test.progress, test.distance, test.direction);
        EXPECT_NEAR(frame.outgoingY, test.frame.outgoingY, 1e-9);
        EXPECT_NEAR(frame.incomingY, test.frame.incomingY, 1e-9);
        EXPECT_NEAR(frame.outgoingOpacity, test.frame.outgoingOpacity, 1e-9);
        EXPECT_NEAR(frame.incomingOpacity, test.frame.incomingOpacity, 1e-9);
    }
}

TEST(UiFontTest, NotoSansAtDesignSizes)
{
    const QFont font = UiFont::font(13, QFont::DemiBold);
    EXPECT_EQ(font.families(), (QStringList{QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic UI")}));
    EXPECT_DOUBLE_EQ(UiFont::size(font), 13);
    // QFontInfo reports the font actually matched, not the one asked for, so this fails where Noto
    // Sans cannot be found.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans"));
    EXPECT_DOUBLE_EQ(UiFont::size(TypeScale::pageTitle()), 26);
    EXPECT_EQ(TypeScale::pageTitle().weight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(UiFont::size(TypeScale::pageSubtitle()), 13);
    EXPECT_EQ(TypeScale::pageSubtitle().weight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(UiFont::size(TypeScale::sectionTitle()), 16);
    EXPECT_EQ(TypeScale::cardTitle().weight(), QFont::DemiBold);
}
