/*
 * Checks the onboarding at two levels. The static functions that work out footers, dots, slide
 * frames and wrapped names are compared with exact values, with no widget shown. The live widgets
 * are built on a model from a SettingsHarness, passed to them in an OnboardingContext, so the
 * harness is declared first and outlives them. Where a moment inside an animation matters, the
 * test sets the animation's current time instead of waiting for it. The layout direction belongs
 * to the whole application, so the tests that turn it put it back to left to right at their end.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include "Design/CrossFade.h"
#include "Design/DigitRoll.h"
#include "Design/UiFont.h"
#include "Onboarding/CalculationStep.h"
#include "Onboarding/LocationStep.h"
#include "Onboarding/OnboardingView.h"
#include "Onboarding/RollingLabel.h"
#include "Onboarding/StepDots.h"
#include "Onboarding/StepTransition.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"

using namespace kestrivalon;

namespace {

using Footer = OnboardingView::Footer;

} // namespace

TEST(OnboardingViewTest, EachStepShowsItsFooter)
{
    // Parts not named in a Footer keep their defaults, so the comparison also fails when an extra
    // button turns up. The first step has no Back, and the last one has Done in place of all the
    // rest.
    EXPECT_EQ(OnboardingView::footerFor(0), (Footer{.dots = true, .skip = true, .continueOn = true}));
    EXPECT_EQ(OnboardingView::footerFor(1), (Footer{.dots = true, .skip = true, .back = true, .continueOn = true}));
    EXPECT_EQ(OnboardingView::footerFor(2), (Footer{.dots = true, .skip = true, .back = true, .continueOn = true}));
    EXPECT_EQ(OnboardingView::footerFor(3), (Footer{.done = true}));
}

TEST(OnboardingViewTest, TheDotsReadAsTheStepOfThreeWithItsName)
{
    const QStringList titles = OnboardingView::stepTitles();
    EXPECT_EQ(titles, (QStringList{"Location", "Calculation", "Reminders", "Ready"}));
    // The index counts from 0 and the label from 1, so 1 reads as step 2. The total is one less
    // than the number of titles, because the ready page shows no dots.
    EXPECT_EQ(OnboardingView::dotsLabel(1, titles), "Step 2 of 3: Calculation");

    // At step 1 the middle capsule is wide, the first two are filled and the third is dimmed.
    const std::vector<StepDots::Capsule> dots = StepDots::capsules(3, 1, 1);
    // The capsules are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(dots.size(), 3u);
    // The row runs from 0 to 6, 12 to 30 and 36 to 42: gaps of 6, and 12 of extra width on the
    // current capsule.
    EXPECT_EQ(dots[0], (StepDots::Capsule{QRectF(0, 0, 6, 6), true}));
    EXPECT_EQ(dots[1], (StepDots::Capsule{QRectF(12, 0, 18, 6), true}));
    EXPECT_EQ(dots[2], (StepDots::Capsule{QRectF(36, 0, 6, 6), false}));
    // Halfway through a move the width is shared, and the row keeps its length.
    const std::vector<StepDots::Capsule> moving = StepDots::capsules(3, 0.5, 1);
    // Each of the two capsules has half of the extra 12, so both are 6 + 6 = 12 wide. The row then
    // ends at 12 + 6 + 12 + 6 + 6 = 42, the same as at rest.
    EXPECT_DOUBLE_EQ(moving[0].frame.width(), 12);
    EXPECT_DOUBLE_EQ(moving[1].frame.width(), 12);
    EXPECT_DOUBLE_EQ(moving[2].frame.right(), dots[2].frame.right());
}

TEST(OnboardingViewTest, PagesSlideTowardTheLeadingEdgeGoingForwardMirroredRightToLeft)
{
    using Frame = StepTransition::Frame;
    struct Case {
        bool forward;
        bool rightToLeft;
        bool reduceMotion;
        Frame start;
        Frame half;
    };
    // A frame lists the incoming x, the outgoing x, the incoming opacity and the outgoing opacity.
    // Going back flips the sign of the slide, and so does right to left, so the two together
    // cancel out: back in a right-to-left layout moves just as forward does in a left-to-right
    // one.
    const Case cases[] = {
        // Forward: in from the trailing edge, out toward the leading edge.
        {true, false, false, {100, 0, 0, 1}, {50, -50, 0.5, 0.5}},
        {true, true, false, {-100, 0, 0, 1}, {-50, 50, 0.5, 0.5}},
        // Back: the other way.
        {false, false, false, {-100, 0, 0, 1}, {-50, 50, 0.5, 0.5}},
        {false, true, false, {100, 0, 0, 1}, {50, -50, 0.5, 0.5}},
        // Reduced motion: a fade in place.
        {true, false, true, {0, 0, 0, 1}, {0, 0, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepTransition::frame(0, c.forward, c.rightToLeft, c.reduceMotion, 100), c.start);
        EXPECT_EQ(StepTransition::frame(0.5, c.forward, c.rightToLeft, c.reduceMotion, 100), c.half);
        // At the end the new page is in place and the old one gone from sight.
        const Frame end = StepTransition::frame(1, c.forward, c.rightToLeft, c.reduceMotion, 100);
        // The outgoing x is left unchecked at the end, since a page at opacity 0 can't be seen
        // wherever it stands.
        EXPECT_EQ(end.incomingX, 0);
        EXPECT_EQ(end.incomingOpacity, 1);
        EXPECT_EQ(end.outgoingOpacity, 0);
    }
}

TEST(OnboardingViewTest, ATextRollsUpOrOnlyFadesWithReducedMotion)
{
    // Hidden, a change shows at once; shown, it rolls (the old time leaving upward, the new one
    // rising from half the label's height below) and ends on the new text.
    RollingLabel label(QStringLiteral("5:12 AM"));
    label.setRollingText(QStringLiteral("5:20 AM"), false);
    EXPECT_FALSE(label.isRolling());
    label.show();
    label.setRollingText(QStringLiteral("5:31 AM"), false);
    EXPECT_TRUE(label.isRolling());
    // The label reports the new text as soon as the roll begins, so code that reads it doesn't
    // have to wait for the animation.
    EXPECT_EQ(label.text(), "5:31 AM");
    // Setting the time by hand puts the roll at a known point, so the two signs below don't depend
    // on how fast the machine runs.
    label.roll()->progress()->animation()->setCurrentTime(100);
    const RollFrame half = label.roll()->frame(20);
    EXPECT_LT(half.outgoingY, 0);
    EXPECT_GT(half.incomingY, 0);
    // The roll ends through the event loop, which qWaitFor keeps turning. The 2000 ms are only the
    // limit after which the test gives up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !label.isRolling(); }, 2000));

    label.setRollingText(QStringLiteral("5:40 AM"), true);
    label.roll()->progress()->animation()->setCurrentTime(75);
    // Partway through, the new text already stands at its final height and is partly visible,
    // which is what tells a fade from a roll: a roll would still have it at a y above 0.
    EXPECT_EQ(label.roll()->frame(20).incomingY, 0);
    EXPECT_GT(label.roll()->frame(20).incomingOpacity, 0);
}

// Whenever the stored place's name changes, the first place included, the card as it was fades
// out over the new one fading in, in a 0.2 s ease-out; the time to the next prayer of the same
// place only rolls.
TEST(OnboardingViewTest, ThePlaceCardFadesToEachNewPlaceTheFirstOneIncluded)
{
    SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
    // Starting with no place makes the first turn of the loop a change from nothing to London,
    // which has to fade just as a change between two places does.
    AppModel& model = harness.make(modelFixtures::settingsAt(std::nullopt));
    OnboardingContext context{.model = model, .locationService = harness.locationService};
    LocationStep step(context, [] {});
    step.resize(560, 400);
    step.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
    QWidget& card = step.card();
    EXPECT_EQ(LocationStep::placeChange(), Movement::along(Motion::easeOut, 0.2));

    const Location istanbul("Istanbul", 41.0082, 28.9784, "Europe/Istanbul", "TR");
    const struct {
        const char* change;
        Location place;
    } changes[] = {{"from no place to the first", modelFixtures::london()}, {"to another place", istanbul}};
    for (const auto& [change, place] : changes) {
        SCOPED_TRACE(change);
        model.setLocation(place);
        // No events are processed between the change and this line, so setLocation has to start
        // the fade before it returns.
        QAbstractAnimation* fade = CrossFade::running(&card);
        ASSERT_NE(fade, nullptr) << "the card snapped";
        EXPECT_EQ(fade->totalDuration(), 200);
        // The card as it was leaves as a picture, as far through its fade as the new one is.
        QWidget* leaving = nullptr;
        // Pictures from an earlier change may still be children of the step, so the one wanted is
        // told apart by its running fade.
        for (QWidget* picture : step.findChildren<QWidget*>(QStringLiteral("crossFadePicture"))) {
            if (CrossFade::running(picture)) {
                leaving = picture;
            }
        }
        ASSERT_NE(leaving, nullptr);
        // The card and the picture have separate animations, so both are set to the same time. At
        // 100 of 200 ms the progress is 0.5: the card's opacity is the ease-out's value at 0.5,
        // and the picture has what is left up to 1.
        fade->setCurrentTime(100);
        CrossFade::running(leaving)->setCurrentTime(100);
        const double coming = CrossFade::lookOf(&card).value_or(Look{}).opacity;
        EXPECT_NEAR(coming, Motion::easeOut.value(0.5), 1e-6);
        EXPECT_NEAR(CrossFade::lookOf(leaving).value_or(Look{}).opacity, 1 - coming, 1e-6);
        // Taking both to the end finishes this fade, so the next turn of the loop finds only the
        // one that its own change starts.
        fade->setCurrentTime(200);
        CrossFade::running(leaving)->setCurrentTime(200);
        EXPECT_EQ(CrossFade::running(&card), nullptr);
        EXPECT_TRUE(step.noPlace().isHidden());
        // Only the beginning is compared, so the label is free to carry more text after the
        // place's name.
        EXPECT_TRUE(step.placeName().text().startsWith(QString::fromStdString(place.name)));
    }

    // A new minute changes the countdown of the same place: the card stays.
    model.recompute(notchFixtures::at(14, 1));
    // Were the fade tied to each recompute and not to the name, the card would blink whenever the
    // countdown moved on.
    EXPECT_EQ(CrossFade::running(&card), nullptr);
}

TEST(OnboardingViewTest, APlaceNameKeepsToTwoLines)
{
    const QFont font = UiFont::font(13, QFont::Bold);
    const QString shortName = QStringLiteral("York, England, United Kingdom");
    EXPECT_EQ(LocationStep::twoLines(shortName, font, 400), shortName);
    // A width of 0 isn't taken as a limit: the name comes back whole instead of being cut to
    // nothing.
    EXPECT_EQ(LocationStep::twoLines(shortName, font, 0), shortName) << "not laid out yet";
    const QString longName = QStringLiteral(
        "Llanfairpwllgwyngyll and its neighbours on the Menai Strait, Isle of Anglesey, Wales, United Kingdom");
    const QString shown = LocationStep::twoLines(longName, font, 160);
    // The line break is a newline inside the returned string, so a name that fits comes back as it
    // was and a long one splits into two parts.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << shown.toStdString();
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026)));
    // The ellipsis counts toward the width, so the cut has to leave room for it within the 160.
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(lines[1]), 160);
}

TEST(OnboardingViewTest, TheTitlesAreHeadingsForScreenReaders)
{
    SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
    AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
    OnboardingContext context{.model = model, .locationService = harness.locationService};
    OnboardingView view(context, [](bool) {});
    for (const int step : {0, 3}) {
        view.goTo(step);
        const QString title = step == 0 ? QStringLiteral("Where do you pray?") : QStringLiteral("Bismillah");
        QLabel* heading = nullptr;
        // The search covers only the page now shown, so goTo has to come before it. The label is
        // found by its text, which ties the heading role to the title and not to some other label.
        for (QLabel* label : view.page()->findChildren<QLabel*>()) {
            if (label->text() == title) {
                heading = label;
            }
        }
        ASSERT_NE(heading, nullptr) << title.toStdString();
        // Qt's accessibility cache owns the interface returned here, so the test doesn't delete
        // it.
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(heading);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->role(), QAccessible::Heading);
        EXPECT_EQ(element->text(QAccessible::Name), title);
    }
}

TEST(OnboardingViewTest, TheStripDropsSunriseAndKeepsTimeOrder)
{
    const PrayerStatus status = notchFixtures::statusAt(notchFixtures::at(14));
    std::vector<PrayerName> prayers;
    for (const PrayerEvent& event : CalculationStep::stripEvents(status)) {
        prayers.push_back(event.prayer);
    }
    // The whole list is compared in order, so a sunrise left in, a missing prayer or two prayers
    // swapped would each fail.
    EXPECT_EQ(prayers, (std::vector<PrayerName>{PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr,
                           PrayerName::maghrib, PrayerName::isha}));
}

TEST(OnboardingRenderTest, EveryStepInLightAndDarkEnglishAndArabic)
{
    const FakeTranslator::Translations arabic{
        {"Where do you pray?", QStringLiteral("أين تصلّي؟")},
        {"How should the times be calculated?", QStringLiteral("كيف تُحسب الأوقات؟")},
        {"How should we remind you?", QStringLiteral("كيف نذكّرك؟")},
        {"Skip setup", QStringLiteral("تخطَّ الإعداد")},
        {"Back", QStringLiteral("رجوع")},
        {"Continue", QStringLiteral("متابعة")},
        {"Done", QStringLiteral("تم")},
        {"Bismillah", QStringLiteral("بسم الله")},
        {"Today", QStringLiteral("اليوم")},
        {"Method", QStringLiteral("الطريقة")},
        {"Asr", QStringLiteral("العصر")},
        {"Fajr", QStringLiteral("الفجر")},
        {"Dhuhr", QStringLiteral("الظهر")},
        {"Maghrib", QStringLiteral("المغرب")},
        {"Isha", QStringLiteral("العشاء")},
        {"Alert at prayer time", QStringLiteral("تنبيه عند وقت الصلاة")},
        {"Silent during calls", QStringLiteral("صامت أثناء المكالمات")},
        {"Sound only in headphones", QStringLiteral("الصوت في السماعات فقط")},
        {"Use my current location", QStringLiteral("استخدم موقعي الحالي")},
    };
    const std::pair<const char*, Qt::LayoutDirection> languages[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}};
    for (const auto& [code, direction] : languages) {
        // The translator is declared outside the inner loops, so it outlives the views built in
        // them. It stays empty for English, and for Arabic it is installed before the first view,
        // so that the texts can be translated as the view is made.
        std::optional<FakeTranslator> translator;
        if (direction == Qt::RightToLeft) {
            translator.emplace(arabic);
            translator->install();
        }
        QGuiApplication::setLayoutDirection(direction);
        for (const bool dark : {false, true}) {
            const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
            // Each language gives 12 pictures, as light and dark each have four with a place and
            // two without, which makes 24 in all.
            for (const bool placed : {true, false}) {
                SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
                AppModel& model = harness.make(placed ? modelFixtures::settingsAt(modelFixtures::london())
                                                      : modelFixtures::settingsAt(std::nullopt));
                model.recompute(notchFixtures::at(14, 0));
                OnboardingContext context{
                    .model = model, .locationService = harness.locationService};
                OnboardingView view(context, [](bool) {});
                view.setPalette(palette);
                // grab paints the view alone, with no window behind it, so the view has to fill
                // its own background for the dark palette to show.
                view.setAutoFillBackground(true);
                for (int step = 0; step <= OnboardingView::lastStep; ++step) {
                    // Without a place, only the pages that change are worth a picture.
                    if (placed || step == 0 || step == 3) {
                        view.goTo(step);
                        const QImage image = view.grab().toImage();
                        EXPECT_EQ(image.size(), QSize(560, 520));
                        // The name holds all that varies, so no picture overwrites another: step 0
                        // without a place, dark and in Arabic, becomes
                        // onboarding-step0-noplace-dark-ar.
                        notchFixtures::saveRender(image,
                            "onboarding-step" + std::to_string(step) + (placed ? "" : "-noplace") + "-"
                                + (dark ? "dark" : "light") + "-" + code);
                    }
                }
            }
        }
        // Put back after each language, or the tests that run later would inherit the
        // right-to-left layout.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}

TEST(OnboardingViewTest, ThePlaceNameKeepsBesideItsPinInBothDirections)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The direction is set before the step is built, so its text and alignment are worked out
        // for it from the start.
        QGuiApplication::setLayoutDirection(direction);
        SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
        AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
        model.recompute(notchFixtures::at(14, 0));
        OnboardingContext context{.model = model, .locationService = harness.locationService};
        LocationStep step(context, [] {});
        step.resize(560, 400);
        step.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
        // QString::isRightToLeft goes by the first character with a strong direction. "London"
        // alone would count as left to right, so in the right-to-left turn the label's text needs
        // something right to left ahead of the name.
        const QLabel& name = step.placeName();
        // A Latin name ("London") still reads in the card's direction.
        EXPECT_EQ(name.text().isRightToLeft(), direction == Qt::RightToLeft);
        // The name's side is the pin's side: the left, or right to left the right.
        const Qt::Alignment side = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        // The mask keeps the AlignAbsolute flag in the comparison. Without that flag Qt mirrors
        // the side in a right-to-left layout, and AlignRight would put the name at the left, away
        // from its pin.
        EXPECT_EQ(name.alignment() & (Qt::AlignHorizontal_Mask), side | Qt::AlignAbsolute) << direction;
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
