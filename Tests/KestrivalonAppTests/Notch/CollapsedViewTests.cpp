/*
 * Tests the collapsed view in two ways. Some tests build a CollapsedView on an AppModel from
 * ModelHarness, change the model through its setters or recompute, and check the ears, the paints
 * or the badge's roll that result. The others leave the widget out and give chosen ears to the
 * static paintEars, which draws them on a black image whose coloured pixel columns are then
 * searched. Those images hold two pixels for each point, so limits given in points are doubled
 * before they are compared with columns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "Localization/DisplayTexts.h"
#include "Localization/Localization.h"
#include "Notch/CollapsedView.h"
#include "Notch/NotchTheme.h"
#include "PrayerFixtures.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using namespace kestrivalon::notchFixtures;
using fixtures::utc;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counting starts here, so paints the widget received earlier are not included.
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Returning false passes the event on, so the widget still paints while it is being
        // counted.
        return false;
    }

    int paints = 0;
};

// The ears drawn on black around a 180-point housing with ears of the width.
QImage earsOnBlack(const CollapsedEars& ears, double earWidth, Qt::LayoutDirection direction)
{
    // One ear on each side of the housing: 76-point ears give 332 points, an image of 664 by 48
    // pixels.
    const QSizeF size(180 + 2 * earWidth, 24);
    QImage image((size * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens the image, so that painting is in points while the pixels stay
    // at twice the scale.
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    QPainter painter(&image);
    CollapsedView::paintEars(painter, QRectF(QPointF(), size), ears, 180, direction);
    return image;
}

// The pixel columns (of a picture at twice the scale) that hold anything but black.
std::vector<int> inkColumns(const QImage& image, const std::function<bool(QColor)>& counts = {})
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Without a predicate, a pixel counts when its HSV value is above 40, which leaves out
            // the faintest edges of smoothed text. One such pixel is enough for a column, and the
            // columns come out in ascending order, so front and back are the outermost ones.
            if (counts ? counts(pixel) : pixel.value() > 40) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

class CollapsedViewTest : public testing::Test {
protected:
    CollapsedViewTest() { Localization::install(); }

    LocalizationScope scope{storedLanguage("en")};
};


TEST_F(CollapsedViewTest, FollowsTheModelsValuesThroughItsSignals)
{
    ModelHarness harness(utc(2026, 5, 4, 12, 0));
    AppModel& model = harness.make();
    // No settings have been stored yet, so the model has no location and the view starts on that
    // row.
    model.recompute(harness.clock.current);
    CollapsedView view(model, 180);
    EXPECT_EQ(view.ears().row, CollapsedEars::Row::noLocation);
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Kestrivalon. Set location."));

    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    model.setSettings(settings);
    ASSERT_TRUE(model.status());
    EXPECT_EQ(view.ears().row, CollapsedEars::Row::prayer);
    // The expected prayer is taken from the model's own status, so the test does not depend on
    // which prayer London's times give at this moment.
    const PrayerName prayer = CollapsedEars::earPrayer(*model.status()).event.prayer;
    EXPECT_EQ(view.ears().leadingText, localizedName(prayer));

    settings.discreetNames = true;
    model.setSettings(settings);
    EXPECT_EQ(view.ears().leadingText, discreetName(prayer));
    settings.earStyle = EarStyle::compact;
    model.setSettings(settings);
    EXPECT_TRUE(view.ears().leadingText.isEmpty());
    // Without a housing the pill names the prayer whatever the ear style.
    view.setNotchWidth(std::nullopt);
    EXPECT_EQ(view.ears().leadingText, discreetName(prayer));

    TasbihSession session = TasbihSession::afterSalah();
    // Each expectation follows its setter directly, with no events processed between, so the view
    // must take the new value over while the setter runs.
    session.increment();
    model.setTasbih(session);
    EXPECT_EQ(view.ears().row, CollapsedEars::Row::tasbih);
    // Over an open panel the model offers no tasbih to the ears.
    model.setPresentedState(NotchState::expanded());
    EXPECT_EQ(view.ears().row, CollapsedEars::Row::prayer);
}

TEST_F(CollapsedViewTest, RepaintsOnlyWhenWhatItShowsChanges)
{
    // Starting five seconds into the minute leaves room for the 20 and 40 second steps, which
    // reach 12:00:25 and 12:00:45. The 60 second step lands at 12:01:05. All three are measured
    // from the same start, as the harness clock itself is not moved.
    ModelHarness harness(utc(2026, 5, 4, 12, 0, 5));
    harness.storeSettings(modelFixtures::settingsAt(modelFixtures::london()));
    AppModel& model = harness.make();
    model.recompute(harness.clock.current);
    CollapsedView view(model, 180);
    view.resize(332, 24);
    view.show();
    // A window that is not exposed gets no paint events, and a count of zero would then prove
    // nothing. The events still waiting are processed next, so that the first paints are over
    // before counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    PaintCounter counter(view);

    // The status moves on within the minute: the countdown's text does not.
    model.recompute(harness.clock.current + 20);
    model.recompute(harness.clock.current + 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // A minute later it does.
    model.recompute(harness.clock.current + 60);
    // A repaint asked for with update() is delivered by the event loop, so the count can only be
    // read after events have been processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(CollapsedViewTest, EarTextsStayInsideTheirEars)
{
    std::vector<CollapsedEars::Input> inputs;
    for (const Date now : {at(11, 37), at(12, 37), at(14, 0), at(23, 0)}) {
        inputs.push_back(inputAt(now));
    }
    auto ending = inputAt(at(16, 41));
    ending.endingUnmarkedPrayer = ending.status->current;
    inputs.push_back(ending);
    auto ramadan = inputAt(at(20, 18));
    // Runs from 3:00 to 20:30, so the ear has to fit 17 hours 30 minutes; the input's own 20:18
    // does not shorten it.
    ramadan.ramadan = RamadanCountdown{RamadanCountdown::Target::iftar, at(20, 30), at(3)};
    inputs.push_back(ramadan);
    auto tasbih = inputAt(at(14));
    // One bead short of 10,000 gives a very wide count, four digits over five.
    TasbihSession session = TasbihSession::custom(Dhikr::astaghfirullah(), 10'000);
    for (int bead = 0; bead < 9'999; ++bead) {
        session.increment();
    }
    tasbih.tasbih = session;
    inputs.push_back(tasbih);
    inputs.push_back(CollapsedEars::Input{});

    for (const char* language : {"en", "ar"}) {
        LocalizationScope languageScope(storedLanguage(language));
        Localization::install();
        // Arabic gets its texts from the fake translator; English gets an empty table.
        FakeTranslator arabic(std::string(language) == "ar" ? arabicTexts() : FakeTranslator::Translations{});
        arabic.install();
        for (const double ear : {76.0, 54.0}) {
            for (std::size_t i = 0; i < inputs.size(); ++i) {
                auto input = inputs[i];
                // The 76-point ears carry names and the 54-point ears are compact, and every input
                // is tried in both.
                input.showsName = ear == 76;
                // Painted left to right for Arabic too, so that the rightmost ink belongs to the
                // trailing ear in both languages.
                const QImage image = earsOnBlack(CollapsedEars::choose(input), ear, Qt::LeftToRight);
                // At twice the scale: the housing spans [2 × ear, 2 × (ear + 180)).
                const std::vector<int> columns = inkColumns(image);
                ASSERT_FALSE(columns.empty());
                EXPECT_GE(columns.back(), 2 * (ear + 180)) << "the trailing ear is drawn";
                for (const int x : columns) {
                    // With 76-point ears, ink may lie in columns below 152 or from 512 on;
                    // anything between would be hidden behind the housing.
                    EXPECT_TRUE(x < 2 * ear || x >= 2 * (ear + 180)) << language << " ear " << ear << " case " << i;
                    // The outermost column on each side must stay black, since ink there could
                    // mean a text cut off at the edge.
                    EXPECT_TRUE(x > 0 && x < image.width() - 1) << language << " ear " << ear << " case " << i;
                }
            }
        }
    }
}

TEST_F(CollapsedViewTest, RightToLeftPutsTheLeadingEarOnTheRight)
{
    const CollapsedEars ears = CollapsedEars::choose(inputAt(at(11, 37)));
    const QColor dot = ears.markColor;
    // Allows a difference of less than 10 in each channel, so smoothing does not hide the dot
    // while the texts' colours are left out.
    const auto isDot = [&](QColor pixel) {
        return std::abs(pixel.red() - dot.red()) < 10 && std::abs(pixel.green() - dot.green()) < 10
            && std::abs(pixel.blue() - dot.blue()) < 10;
    };
    const std::vector<int> leftToRight = inkColumns(earsOnBlack(ears, 76, Qt::LeftToRight), isDot);
    const std::vector<int> rightToLeft = inkColumns(earsOnBlack(ears, 76, Qt::RightToLeft), isDot);
    ASSERT_FALSE(leftToRight.empty());
    ASSERT_FALSE(rightToLeft.empty());
    // The prayer's dot: in the left ear, or mirrored into the right one.
    EXPECT_LT(leftToRight.back(), 2 * 76);
    EXPECT_GE(rightToLeft.front(), 2 * (76 + 180));
    // Mirroring sends column x to 663 - x, so the dot's right edge on the left becomes its left
    // edge on the right: column 20 would go to 643. Two pixels are allowed for rounding.
    EXPECT_NEAR(rightToLeft.front(), 2 * 332 - 1 - leftToRight.back(), 2);
}

TEST_F(CollapsedViewTest, TheTasbihBadgesCountRollsOnABeadOrOnlyFadesUnderReduceMotion)
{
    EXPECT_EQ(TasbihBadge::rollMovement(false), Movement::by(Spring{0.25, 0.85, 0}));
    EXPECT_EQ(TasbihBadge::rollMovement(true), Movement::along(Motion::easeOut, 0.15));
    EXPECT_EQ(TasbihBadge::rollDistance(true), 0);
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        ModelHarness harness(utc(2026, 5, 4, 12, 0));
        AppModel& model = harness.make();
        model.recompute(harness.clock.current);
        TasbihSession session = TasbihSession::afterSalah();
        // The first bead is counted before the view exists, so the badge appears with its count
        // and has nothing to roll from. Only the second bead, set after the view is shown, may
        // start the animation.
        session.increment();
        model.setTasbih(session);
        CollapsedView view(model, 180);
        view.setReduceMotion(reduce);
        view.resize(view.sizeHint());
        view.show();
        EXPECT_NE(view.badgeRoll()->state(), QAbstractAnimation::Running);
        session.increment();
        model.setTasbih(session);
        EXPECT_EQ(view.badgeRoll()->state(), QAbstractAnimation::Running);
        // The movement gives its duration in seconds and the animation in whole milliseconds: the
        // 0.15 second fade becomes 150.
        EXPECT_EQ(view.badgeRoll()->duration(),
            std::lround(TasbihBadge::rollMovement(reduce).duration() * 1000));
        // Mid-roll the ears still paint.
        view.badgeRoll()->setCurrentTime(view.badgeRoll()->duration() / 2);
        QImage image(view.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::black);
        view.render(&image);
        EXPECT_FALSE(image.isNull());
    }
}

} // namespace
