/*
 * Checks the tasbih counter: its caption, the segmented progress line, the bump and roll of the
 * count, its buttons and the cross-fade between the counting and the finished face. The caption,
 * the line and the bump are static functions of a session or a time, so tables cover them, extreme
 * targets and widths included. The rest builds a view on a model and replaces the model's session,
 * which the view has to follow on its own. Animations are inspected or set to a chosen time
 * instead of being waited for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QImage>

#include "Notch/NotchButton.h"
#include "Notch/NotchIconButton.h"
#include "Notch/TasbihView.h"
#include "PrayerFixtures.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using notchFixtures::counted;

namespace {

// Reduces a caption to its text, so that having no caption can be compared in a single check.
std::optional<QString> captionText(const TasbihSession& session, TasbihShortcut shortcut, bool registered)
{
    const auto caption = TasbihView::caption(session, shortcut, registered);
    return caption ? std::optional(caption->text) : std::nullopt;
}

} // namespace

TEST(TasbihViewTest, CaptionTellsHowToCountUntilTheFirstBead)
{
    const TasbihSession fresh = TasbihSession::afterSalah();
    struct Case {
        TasbihShortcut shortcut;
        bool registered;
        const char* expected;
    };
    // The key names follow the desktop's keyboard: option reads as Alt and command as Super.
    const Case cases[] = {
        {TasbihShortcut::off, true, "Click anywhere to count"},
        {TasbihShortcut::controlOptionT, true, "Click anywhere or press Ctrl+Alt+T"},
        {TasbihShortcut::optionCommandT, true, "Click anywhere or press Alt+Super+T"},
        {TasbihShortcut::controlOptionCommandT, true, "Click anywhere or press Ctrl+Alt+Super+T"},
        // A hot key that could not be registered is not advertised.
        {TasbihShortcut::controlOptionT, false, "Click anywhere to count"},
    };
    for (const Case& testCase : cases) {
        const auto caption = TasbihView::caption(fresh, testCase.shortcut, testCase.registered);
        // The next lines dereference the caption, so a missing one has to end the test.
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->text, QString::fromUtf8(testCase.expected));
        EXPECT_FALSE(caption->isAccent);
    }
}

TEST(TasbihViewTest, CaptionNamesTheNextPhraseOnlyOnceAPhraseIsComplete)
{
    const TasbihShortcut shortcut = TasbihShortcut::controlOptionT;
    // The first phrase has a target of 33, so 1 and 32 lie inside it and 33 completes it.
    EXPECT_EQ(captionText(counted(TasbihSession::afterSalah(), 1), shortcut, true), std::nullopt);
    EXPECT_EQ(captionText(counted(TasbihSession::afterSalah(), 32), shortcut, true), std::nullopt);
    const auto complete = TasbihView::caption(counted(TasbihSession::afterSalah(), 33), shortcut, true);
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->text, QStringLiteral("Next: Alhamdulillah"));
    EXPECT_TRUE(complete->isAccent);
    // The next bead moves on and counts there: no caption until that phrase is complete.
    EXPECT_EQ(captionText(counted(TasbihSession::afterSalah(), 34), shortcut, true), std::nullopt);
    // The last phrase has no next one, and a finished session says nothing here.
    EXPECT_EQ(captionText(counted(TasbihSession::istighfar(), 99), shortcut, true), std::nullopt);
    EXPECT_EQ(captionText(counted(TasbihSession::afterSalah(), 100), shortcut, true), std::nullopt);
}

TEST(TasbihViewTest, LineSegmentsFollowTheTargetsAndTheCount)
{
    // 33 : 33 : 34 over 208 points less two 4-point gaps.
    const auto segments = TasbihView::segments(counted(TasbihSession::afterSalah(), 40), 208);
    // The two gaps leave 200 points for 100 beads, so the widths are 66, 66 and 68. The second
    // segment starts at 66 + 4 = 70 and the third at 140, which ends exactly at 208.
    ASSERT_EQ(segments.size(), 3U);
    EXPECT_DOUBLE_EQ(segments[0].width, 66);
    EXPECT_DOUBLE_EQ(segments[1].x, 70);
    EXPECT_DOUBLE_EQ(segments[2].width, 68);
    EXPECT_DOUBLE_EQ(segments[2].x + segments[2].width, 208);
    EXPECT_EQ(segments[0].fill, 1);
    // Forty beads are the 33 of the first phrase and 7 of the second.
    EXPECT_NEAR(segments[1].fill, 7.0 / 33, 1e-12);
    EXPECT_EQ(segments[2].fill, 0);
    EXPECT_FALSE(segments[0].isAccent || segments[1].isAccent || segments[2].isAccent);

    // The completed phrase's segment turns accent; the earlier ones never do.
    const auto complete = TasbihView::segments(counted(TasbihSession::afterSalah(), 66), 208);
    // At 66 beads the second phrase is complete and is still the current one, so the accent is on
    // its segment although the first is full as well.
    EXPECT_FALSE(complete[0].isAccent);
    EXPECT_TRUE(complete[1].isAccent);
    EXPECT_EQ(complete[1].fill, 1);

    // Finished: every segment full and accent.
    for (const auto& segment : TasbihView::segments(counted(TasbihSession::afterSalah(), 100), 208)) {
        EXPECT_EQ(segment.fill, 1);
        EXPECT_TRUE(segment.isAccent);
    }
}

TEST(TasbihViewTest, LineNeverGoesNegativeOrNotANumber)
{
    // Two targets of this size no longer fit the integer type when added, so the shares must not
    // come from an integer sum.
    const Dhikr huge("Huge", "", "", std::numeric_limits<std::int64_t>::max());
    const TasbihSession sessions[] = {
        TasbihSession("empty list", {}),
        TasbihSession("one", {Dhikr("Zero", "", "", 0)}),
        TasbihSession("huge", {huge, huge, Dhikr::subhanAllah()}),
        counted(TasbihSession::afterSalah(), 12),
    };
    // A width of 3 is less than the two gaps of a three-phrase line, and the negative and
    // not-a-number widths must not leak into the segments either.
    const double widths[] = {0, 3, -50, std::numeric_limits<double>::quiet_NaN(), 300};
    for (const TasbihSession& session : sessions) {
        for (const double width : widths) {
            const auto segments = TasbihView::segments(session, width);
            // A session without phrases still gets one segment, so there is always a line to draw.
            EXPECT_EQ(segments.size(), std::max<std::size_t>(session.phrases().size(), 1));
            for (const auto& segment : segments) {
                // Checked for both position and size, since one bad division would spread to each
                // segment after it.
                EXPECT_TRUE(std::isfinite(segment.x) && std::isfinite(segment.width) && std::isfinite(segment.fill))
                    << session.title() << " " << width;
                EXPECT_GE(segment.width, 0);
                EXPECT_GE(segment.fill, 0);
                EXPECT_LE(segment.fill, 1);
            }
        }
    }
}

TEST(TasbihViewTest, CountBumpsDownAndSpringsBackUnlessMotionIsReduced)
{
    EXPECT_EQ(TasbihView::bumpScale(0, false), 1);
    // The count shrinks to about 0.94 within 0.06 seconds and is still on its way back at 0.1. At
    // both ends the scale is exactly 1, so the bump starts and stops without a jump.
    EXPECT_NEAR(TasbihView::bumpScale(0.06, false), 0.94, 1e-3);
    EXPECT_LT(TasbihView::bumpScale(0.1, false), 1);
    EXPECT_EQ(TasbihView::bumpScale(TasbihView::bumpSeconds, false), 1);
    // Under reduced motion the scale stays 1, even at the moment where the bump would be deepest.
    for (const double seconds : {0.0, 0.03, 0.06, 0.2}) {
        EXPECT_EQ(TasbihView::bumpScale(seconds, true), 1);
    }
}

TEST(TasbihViewTest, ButtonsWorkTheModelsCounterAndTheClockNeedsAStatus)
{
    ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
    AppModel& model = harness.make();
    model.openTasbih();
    // Replaces the session that opening created with one of five beads, so that the reset below
    // has something to clear.
    model.setTasbih(counted(TasbihSession::afterSalah(), 5));
    TasbihView view(model);
    view.resize(340, 132);
    // No location: no status, so no way to the prayer times.
    EXPECT_FALSE(view.prayerTimesButton()->isVisibleTo(&view));
    view.resetButton()->click();
    // A reset keeps a session in the model, only with no beads counted.
    ASSERT_TRUE(model.tasbih());
    EXPECT_EQ(model.tasbih()->totalCount(), 0);
    // Closed before the first bead, the session goes with the counter.
    view.closeButton()->click();
    EXPECT_EQ(model.notchState(), NotchState::collapsed());
    EXPECT_FALSE(model.tasbih());

    // A second harness with a location, so that there is a status and with it a way to the prayer
    // times.
    ModelHarness locatedHarness(fixtures::utc(2026, 5, 4, 12, 0));
    locatedHarness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& located = locatedHarness.make();
    located.recompute(locatedHarness.clock.current);
    located.openTasbih();
    located.setTasbih(counted(TasbihSession::afterSalah(), 100));
    TasbihView finished(located);
    // The view is never shown here. isVisibleTo tells whether a button would be visible along with
    // its parent, which is enough to see which face is in use.
    EXPECT_FALSE(finished.resetButton()->isVisibleTo(&finished));
    ASSERT_TRUE(finished.againButton()->isVisibleTo(&finished));
    finished.finishedCloseButton()->click();
    EXPECT_EQ(located.notchState(), NotchState::collapsed());
    EXPECT_FALSE(located.tasbih()) << "a finished session is closed for good";

    // A counted session stays behind the prayer times.
    located.openTasbih();
    // The view built for the finished session now has to return to the counting face, since the
    // model holds only three beads.
    located.setTasbih(counted(TasbihSession::afterSalah(), 3));
    EXPECT_TRUE(finished.prayerTimesButton()->isVisibleTo(&finished));
    finished.prayerTimesButton()->click();
    EXPECT_EQ(located.notchState(), NotchState::expanded());
    ASSERT_TRUE(located.tasbih());
    // Going to the prayer times hides the counter but keeps the session and its beads, unlike
    // closing a finished one.
    EXPECT_EQ(located.tasbih()->totalCount(), 3);
}

TEST(TasbihViewTest, ResetThroughTheModelStartsTheSessionAgain)
{
    ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
    AppModel& model = harness.make();
    model.setTasbih(counted(TasbihSession::afterSalah(), 100));
    TasbihView view(model);
    view.againButton()->click();
    ASSERT_TRUE(model.tasbih());
    EXPECT_EQ(model.tasbih()->totalCount(), 0);
    EXPECT_FALSE(model.tasbih()->isFinished());
    // Starting again keeps the phrases of the session and clears just the count.
    EXPECT_EQ(model.tasbih()->phrases().size(), 3U);
}

TEST(TasbihViewTest, TheCountRollsOnABeadOrOnlyFadesUnderReduceMotion)
{
    EXPECT_EQ(TasbihView::countRoll(false), Movement::by(Spring{0.2, 0.85, 0}));
    EXPECT_EQ(TasbihView::countRoll(true), Movement::along(Motion::easeOut, 0.15));
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
        AppModel& model = harness.make();
        model.setTasbih(counted(TasbihSession::afterSalah(), 3));
        TasbihView view(model);
        view.setReduceMotion(reduce);
        view.resize(340, 132);
        view.show();
        // The first number simply appears; only a change after that rolls.
        EXPECT_NE(view.countRollAnimation()->state(), QAbstractAnimation::Running);
        model.setTasbih(counted(TasbihSession::afterSalah(), 4));
        EXPECT_EQ(view.countRollAnimation()->state(), QAbstractAnimation::Running);
        // Qt durations are whole milliseconds: 0.15 seconds is 150, and the spring's own duration
        // is rounded.
        EXPECT_EQ(view.countRollAnimation()->duration(), reduce ? 150 : std::lround(Spring{0.2, 0.85, 0}.duration() * 1000));
    }
}

namespace {

// The card drawn over the notch's black, its buttons included.
QImage drawnCard(TasbihView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // DrawChildren alone leaves out the window background, so the black filled in above stays
    // visible around the card.
    view.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// How far `mid` is from the blend of `from` and `to` at `share`, over the mean difference between
// the two: near 0 for a true cross-fade, about one half when one face vanishes at once.
double crossFadeError(const QImage& from, const QImage& to, const QImage& mid, double share)
{
    // Both sums run over every pixel and colour channel, so areas that are the same in both faces
    // add nothing to the spread.
    double error = 0;
    double spread = 0;
    for (int y = 0; y < mid.height(); ++y) {
        for (int x = 0; x < mid.width(); ++x) {
            const QColor a = from.pixelColor(x, y);
            const QColor b = to.pixelColor(x, y);
            const QColor m = mid.pixelColor(x, y);
            // Pointers to the colour getters let one formula serve all three channels.
            for (const auto channel : {&QColor::redF, &QColor::greenF, &QColor::blueF}) {
                // With a share of 0.25, a channel that goes from 1 to 0 is expected at 0.75.
                const double expected = (1 - share) * (a.*channel)() + share * (b.*channel)();
                error += std::abs((m.*channel)() - expected);
                spread += std::abs((a.*channel)() - (b.*channel)());
            }
        }
    }
    // Two identical pictures have no spread, and the result is 0 instead of a division by zero.
    return spread > 0 ? error / spread : 0;
}

} // namespace

TEST(TasbihViewTest, CountingAndFinishedFacesCrossFadeWithTheirButtons)
{
    EXPECT_EQ(TasbihView::faceSwitch(false), Movement::by(Spring{0.4, 1, 0}));
    EXPECT_EQ(TasbihView::faceSwitch(true), Movement::along(Motion::easeOut, 0.2));
    struct Case {
        const char* what;
        int beadsBefore;
        int beadsAfter;
        bool reduce;
    };
    // The last bead finishes the session; "Again" starts it over.
    const Case cases[] = {
        {"the last bead", 99, 100, false},
        {"the last bead, reduced", 99, 100, true},
        {"again", 100, 0, false},
        {"again, reduced", 100, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh model and view for each case, so no animation is carried over from the one
        // before.
        ModelHarness harness(fixtures::utc(2026, 5, 4, 12, 0));
        AppModel& model = harness.make();
        model.setTasbih(counted(TasbihSession::afterSalah(), test.beadsBefore));
        TasbihView view(model);
        view.setReduceMotion(test.reduce);
        view.resize(340, 132);
        view.show();
        // Taken before the session changes, this is the picture of the old face at rest.
        const QImage before = drawnCard(view);

        model.setTasbih(counted(TasbihSession::afterSalah(), test.beadsAfter));
        CurveAnimation* change = view.faceSwitchAnimation();
        ASSERT_EQ(change->state(), QAbstractAnimation::Running);
        // Everything else the change moves (the bump, the line) is held at its end, so only
        // the faces differ from their pictures at rest.
        auto moving = notchFixtures::runningAnimations(view);
        // The face switch is taken off the list, so that stepping the others to their end leaves
        // it running.
        std::erase(moving, QPointer<QAbstractAnimation>(change));
        notchFixtures::stepAnimations(moving, 10'000);
        // Setting the time directly makes the moment exact. The value there follows the curve and
        // is not simply one fifth, so it is read back as the share for the comparison.
        change->setCurrentTime(change->duration() / 5);
        const double share = change->currentValue().toDouble();
        // Near either end a face that vanished at once would hardly differ from a real fade, so
        // the sample has to show a good part of both.
        ASSERT_GT(share, 0.2);
        ASSERT_LT(share, 0.8);
        const QImage mid = drawnCard(view);
        // Reaching the full duration stops the animation, and the next picture shows the new face
        // at rest.
        change->setCurrentTime(change->duration());
        ASSERT_EQ(change->state(), QAbstractAnimation::Stopped);
        const QImage after = drawnCard(view);

        // A face, or just its buttons, switching without a fade would push the error up towards
        // one half, well above this limit.
        EXPECT_LT(crossFadeError(before, after, mid, share), 0.15);
        // At rest the buttons draw directly again.
        for (QWidget* button : std::initializer_list<QWidget*>{view.againButton(), view.finishedCloseButton(),
                 view.resetButton(), view.closeButton()}) {
            EXPECT_EQ(button->graphicsEffect(), nullptr);
        }
    }
}
