// The notch's small motions, each driven through from a real change of the model: where it
// stands half-way and that it lands, with motion and with reduce motion.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "Localization/Localization.h"
#include "Notch/CollapsedView.h"
#include "Notch/LevelHUDView.h"
#include "Notch/NotchButton.h"
#include "Notch/PrayerQuestionView.h"
#include "Notch/TasbihBadge.h"
#include "Notch/TasbihView.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/ModelScenario.h"

using namespace kestrivalon;
using fixtures::utc;

namespace {

// One motion under way: its animation and what it shows, read at any point.
struct Probe {
    CurveAnimation* animation = nullptr;
    std::function<double()> shown;
    // Where the shown value starts and lands.
    double from = 0;
    double to = 1;
};

struct Scene {
    std::unique_ptr<ModelHarness> harness;
    std::unique_ptr<QWidget> view;
};

// London with no reminder that could take the notch away from what a case shows.
AppSettings quietSettings()
{
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    settings.reminders.setAlertAtPrayerTime(false);
    settings.reminders.setPreReminderMinutes(0);
    settings.reminders.setAdhkarReminders(false);
    settings.reminders.setEndOfTimeMinutes(0);
    return settings;
}

// Holds the animation at a share of its duration.
void holdAt(CurveAnimation& animation, double share)
{
    if (animation.state() == QAbstractAnimation::Running) {
        animation.pause();
    }
    animation.setCurrentTime(static_cast<int>(animation.duration() * share));
}

double current(const CurveAnimation& animation)
{
    return animation.currentValue().toDouble();
}

AppModel& startedModel(Scene& scene, Date at = utc(2026, 5, 4, 14, 0), AppSettings settings = quietSettings())
{
    scene.harness = std::make_unique<ModelHarness>(at);
    return startModel(*scene.harness, settings);
}

CollapsedView& shownEars(Scene& scene, AppModel& model, bool reduce)
{
    auto* ears = new CollapsedView(model, 200);
    scene.view.reset(ears);
    ears->setReduceMotion(reduce);
    ears->resize(352, 33);
    ears->show();
    return *ears;
}

struct MotionCase {
    const char* name;
    bool reduce;
    // The motion's length in seconds, and the share of it where it is well under way.
    double seconds;
    double midShare;
    std::function<Probe(Scene&, bool reduce)> start;
};

Probe earPhrase(Scene& scene, bool reduce)
{
    AppModel& model = startedModel(scene);
    TasbihSession session = TasbihSession::afterSalah();
    for (std::int64_t bead = 0; bead < session.currentPhrase().target(); ++bead) {
        session.increment();
    }
    model.setTasbih(session);
    CollapsedView& ears = shownEars(scene, model, reduce);
    EXPECT_TRUE(ears.ears().tasbih);
    session.increment();
    model.setTasbih(session);
    CurveAnimation* fade = ears.phraseFade();
    return {fade, [fade] { return current(*fade); }, 0, 1};
}

Probe badgeRing(Scene& scene, bool reduce)
{
    AppModel& model = startedModel(scene);
    TasbihSession session = TasbihSession::afterSalah();
    for (int bead = 0; bead < 10; ++bead) {
        session.increment();
    }
    model.setTasbih(session);
    CollapsedView& ears = shownEars(scene, model, reduce);
    const TasbihSession before = session;
    session.increment();
    model.setTasbih(session);
    CurveAnimation* roll = ears.badgeRoll();
    return {roll,
        [roll, before, session, reduce] {
            const BadgeRoll at{.from = TasbihBadge::countText(before),
                .progress = roll->state() == QAbstractAnimation::Stopped ? 1.0 : current(*roll),
                .distance = TasbihBadge::rollDistance(reduce),
                .ringFrom = before.phraseProgress()};
            return TasbihBadge::shownRing(session, at);
        },
        before.phraseProgress(), session.phraseProgress()};
}

Probe levelSymbol(Scene& scene, bool reduce)
{
    AppSettings settings = quietSettings();
    settings.showLevelHUD = true;
    AppModel& model = startedModel(scene, utc(2026, 5, 4, 14, 0), settings);
    CollapsedView& ears = shownEars(scene, model, reduce);
    scene.harness->volumeMonitor.report(0.2F, false);
    EXPECT_TRUE(ears.shownHUD());
    scene.harness->volumeMonitor.report(0.8F, false);
    CurveAnimation* swap = ears.symbolSwap();
    // The new symbol grows in from half its size, or only fades in.
    return {swap,
        [swap, reduce] {
            const double progress = swap->state() == QAbstractAnimation::Stopped ? 1.0 : current(*swap);
            const SwapFrame frame = LevelHUDView::symbolFrame(progress, reduce);
            return reduce ? frame.incomingOpacity : frame.incomingScale;
        },
        reduce ? 0.0 : 0.5, 1};
}

Probe questionFace(Scene& scene, bool reduce)
{
    // Started before Dhuhr and run until the question about Fajr (never answered on a first
    // launch) shows.
    const DaySchedule day = scheduleOn(quietSettings(), utc(2026, 5, 4, 12, 0));
    AppModel& model = startedModel(scene, day.dhuhr - 300);
    scene.harness->runUntil(day.dhuhr + 60);
    const PrayerEvent asked = *model.notchState().event();
    auto* card = new PrayerQuestionView(model, asked);
    scene.view.reset(card);
    card->setReduceMotion(reduce);
    card->resize(332, 108);
    card->show();
    model.answerQuestion(PrayerAnswer::prayed);
    CurveAnimation* change = card->faceSwitchAnimation();
    // The offer grows in from 97 %, or only fades in.
    return {change,
        [change, card, reduce] {
            if (change->state() == QAbstractAnimation::Stopped) {
                return card->outgoingFace() ? -1.0 : 1.0;
            }
            const SwapFrame frame = PrayerQuestionView::faceFrame(current(*change), true, reduce);
            return reduce ? frame.incomingOpacity : frame.incomingScale;
        },
        reduce ? 0.0 : 0.97, 1};
}

Probe earsMark(Scene& scene, bool reduce)
{
    // An hour into Dhuhr, far from its end: marking it turns the dot into the check.
    AppModel& model = startedModel(scene);
    CollapsedView& ears = shownEars(scene, model, reduce);
    const PrayerEvent running = *model.status()->current;
    EXPECT_EQ(ears.ears().mark, CollapsedEars::Mark::dot);
    model.setMark(PrayerAnswer::prayed, running.prayer, running.day);
    EXPECT_EQ(ears.ears().mark, CollapsedEars::Mark::check);
    CurveAnimation* fade = ears.readoutFade();
    return {fade, [fade] { return current(*fade); }, 0, 1};
}

Probe tasbihFinish(Scene& scene, bool reduce)
{
    AppModel& model = startedModel(scene);
    TasbihSession session = notchFixtures::counted(TasbihSession::afterSalah(), 99);
    model.setTasbih(session);
    auto* card = new TasbihView(model);
    scene.view.reset(card);
    card->setReduceMotion(reduce);
    card->resize(340, 132);
    card->show();
    model.countTasbih();
    EXPECT_TRUE(model.tasbih()->isFinished());
    CurveAnimation* change = card->faceSwitchAnimation();
    // "Again" fades in with the finished face, which the counting face fades out under.
    return {change,
        [card] {
            const auto* fade = qobject_cast<const QGraphicsOpacityEffect*>(card->againButton()->graphicsEffect());
            return fade ? fade->opacity() : 1.0;
        },
        0, 1};
}

const MotionCase motionCases[] = {
    {"ear phrase cross-fades", false, 0.2, 0.5, earPhrase},
    {"ear phrase cross-fades, reduced", true, 0.2, 0.5, earPhrase},
    {"badge ring moves with its row", false, Spring{0.25, 0.85, 0}.duration(), 0.1, badgeRing},
    {"badge ring moves with its row, reduced", true, 0.15, 0.5, badgeRing},
    {"level symbol replaced", false, 0.3, 0.5, levelSymbol},
    {"level symbol cross-fades, reduced", true, 0.15, 0.5, levelSymbol},
    {"question gives way to the offer", false, 0.24, 0.1, questionFace},
    {"question cross-fades to the offer, reduced", true, 0.2, 0.5, questionFace},
    {"ears cross-fade to the running prayer's check", false, 0.2, 0.5, earsMark},
    {"ears cross-fade to the running prayer's check, reduced", true, 0.15, 0.5, earsMark},
    {"tasbih counting cross-fades to finished", false, Spring{0.4, 1, 0}.duration(), 0.1, tasbihFinish},
    {"tasbih counting cross-fades to finished, reduced", true, 0.2, 0.5, tasbihFinish},
};

class NotchMotionTest : public testing::Test {
protected:
    NotchMotionTest() { Localization::install(); }

    LocalizationScope scope{storedLanguage("en")};
};

TEST_F(NotchMotionTest, EachMotionHalfWayAndAtItsEnd)
{
    for (const MotionCase& test : motionCases) {
        SCOPED_TRACE(test.name);
        Scene scene;
        const Probe probe = test.start(scene, test.reduce);
        ASSERT_NE(probe.animation, nullptr);
        ASSERT_EQ(probe.animation->state(), QAbstractAnimation::Running);
        EXPECT_NEAR(probe.animation->duration(), test.seconds * 1000, 1);

        holdAt(*probe.animation, test.midShare);
        const double halfWay = probe.shown();
        const double low = std::min(probe.from, probe.to);
        const double high = std::max(probe.from, probe.to);
        EXPECT_GT(halfWay, low + (high - low) * 0.05) << halfWay;
        EXPECT_LT(halfWay, high - (high - low) * 0.05) << halfWay;

        holdAt(*probe.animation, 1);
        EXPECT_EQ(probe.animation->state(), QAbstractAnimation::Stopped);
        EXPECT_NEAR(probe.shown(), probe.to, 1e-9);
    }
}

TEST_F(NotchMotionTest, FramesOfEachMotionInEnglishAndArabic)
{
    // Pictures for a person to look at, one per language and appearance: a row of frames per
    // motion, from its start to its end, on the notch's black over the desktop's colour. Every
    // animation of the view steps together. The notch draws alike in both appearances; only the
    // desktop around it changes.
    const double shares[] = {0, 0.2, 0.4, 0.7, 1};
    for (const char* code : {"en", "ar"}) {
        LocalizationScope language(storedLanguage(code));
        Localization::install();
        std::vector<std::vector<QImage>> rows;
        for (const MotionCase& test : motionCases) {
            SCOPED_TRACE(std::string(test.name) + " " + code);
            Scene scene;
            const Probe probe = test.start(scene, test.reduce);
            ASSERT_NE(probe.animation, nullptr);
            scene.view->setLayoutDirection(std::string(code) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
            auto moving = notchFixtures::runningAnimations(*scene.view);
            moving.emplace_back(probe.animation);
            std::vector<QImage> row;
            for (const double share : shares) {
                notchFixtures::stepAnimations(moving, static_cast<int>(probe.animation->duration() * share));
                QImage image(scene.view->size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                scene.view->render(&image, {}, {}, QWidget::DrawChildren);
                row.push_back(image);
            }
            rows.push_back(row);
        }
        for (const auto& [appearance, appearanceName] : notchFixtures::renderAppearances) {
            const QImage frames = notchFixtures::frameStrip(rows, Qt::transparent);
            QImage strip = notchFixtures::notchCanvas(QSizeF(frames.size()), 1, appearance, false);
            QPainter painter(&strip);
            // Each frame on the notch's black, with a line of the desktop between the frames.
            const QSize cell(frames.width() / static_cast<int>(std::size(shares)),
                frames.height() / static_cast<int>(rows.size()));
            for (std::size_t row = 0; row < rows.size(); ++row) {
                for (std::size_t column = 0; column < rows[row].size(); ++column) {
                    const QPoint corner(static_cast<int>(column) * cell.width(), static_cast<int>(row) * cell.height());
                    painter.fillRect(QRect(corner, rows[row][column].size()).adjusted(1, 1, -1, -1), Qt::black);
                }
            }
            painter.drawImage(0, 0, frames);
            painter.end();
            notchFixtures::saveRender(strip, std::string("motion/notch-") + code + "-" + appearanceName);
        }
    }
}

} // namespace
