// The pause screen's views bound to a showing: what each phase puts on screen and how the
// question moves on by itself. Pictures of every phase, light and dark, English and Arabic, go
// to renders/pause-screen under the build folder for a look by eye.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include "Design/Ink.h"
#include "Localization/Localization.h"
#include "Design/CrossFade.h"
#include "PauseScreen/PauseAskView.h"
#include "PauseScreen/PauseColumn.h"
#include "PauseScreen/PillButtonBody.h"
#include "PauseScreen/PauseLabel.h"
#include "PauseScreen/PauseScreenView.h"
#include "PauseScreen/PauseTopBar.h"
#include "PauseScreen/PrayerTile.h"
#include "PauseScreen/VerseBlock.h"
#include "PauseScreen/WindowBar.h"
#include "TestSupport/AccessibleWalk.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"

using namespace kestrivalon;
using Mode = PauseScreenState::Mode;
using Phase = PauseScreenState::Phase;

namespace {

// 2026-05-06 (a Wednesday) 13:00 UTC.
const Date wednesdayPrayerTime = Date::fromUnixSeconds(1'778'072'400.0);
// The same day as the prayer time above. It goes into the reminder's ID, so the two have to be
// changed together.
const LocalDay wednesday(2026, 5, 6);

// Jumuah and iftar stand for a prayer without naming it, so they are mapped here to Dhuhr and
// Maghrib. Both return before the last line, which may read prayerName only for the plain prayer
// kind.
PrayerName prayerOf(const PauseVariant& variant)
{
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah: return PrayerName::dhuhr;
    case PauseVariant::Kind::iftar: return PrayerName::maghrib;
    case PauseVariant::Kind::prayer: break;
    }
    return *variant.prayerName();
}

// By default a real showing at the adhan with three hours left, from 13:00 to 16:00. Pass an empty
// end for a showing without a bar.
std::unique_ptr<PauseScreenState> makeState(PauseVariant variant, Mode mode = Mode::adhan, bool isPreview = false,
    std::optional<Date> endsAt = wednesdayPrayerTime + 3 * 3600)
{
    const PrayerName prayer = prayerOf(variant);
    // The reminder is always of the prayerTime kind, due at the prayer's time; a test picks
    // another mode through the argument and not through the reminder.
    const Reminder reminder{Reminder::makeID(wednesday, prayer, ReminderKind::prayerTime), ReminderKind::prayerTime,
        prayer, wednesdayPrayerTime, wednesdayPrayerTime, wednesday};
    return std::make_unique<PauseScreenState>(PauseScreenState::Values{
        .reminder = reminder,
        .isPreview = isPreview,
        .mode = mode,
        .variant = variant,
        .content = PauseContent(variant),
        .event = reminder.event(),
        .endsAt = endsAt,
        .phase = Phase::ask(),
    });
}

// Visibility is asked relative to the view, so this also works for a view that was never shown,
// and it skips rows that are hidden but not yet deleted.
QStringList texts(const QWidget& view)
{
    QStringList found;
    for (const auto* label : view.findChildren<PauseLabel*>()) {
        if (label->isVisibleTo(&view)) {
            found << label->text();
        }
    }
    return found;
}

// The bar on show: a rebuilt column hides its old rows at once and deletes them later.
const WindowBar* shownBar(const QWidget& view)
{
    for (const auto* bar : view.findChildren<WindowBar*>()) {
        if (bar->isVisibleTo(&view)) {
            return bar;
        }
    }
    return nullptr;
}

// The order is that of the widget tree, and the tests compare whole lists, so a reordered row of
// buttons fails too.
QStringList buttonTexts(const QWidget& view)
{
    QStringList found;
    for (const auto* button : view.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&view)) {
            found << button->text();
        }
    }
    return found;
}

class PauseScreenViewTest : public ::testing::Test {
protected:
    PauseScreenEnvironment environment()
    {
        return {.clock = harness.clock, .scheduler = harness.scheduler, .reduceMotion = false};
    }

    // Five seconds after the adhan. The first whole minute is therefore 55 s away, and advancing
    // by 60 crosses exactly one minute.
    ModelHarness harness{wednesdayPrayerTime + 5};
    // Made from the harness, so it has to be declared after it.
    AppModel& model = harness.make();
};

TEST_F(PauseScreenViewTest, TheQuestionTurnsToThePassedOneAtTheMinuteAfterTheEnd)
{
    // The time ends at 13:00:30, between two minutes. The view looks again at the whole minute, so
    // the question turns at 13:01 and not at the end itself.
    auto state = makeState(PauseVariant::prayer(PrayerName::asr), Mode::adhan, false, wednesdayPrayerTime + 30);
    PauseAskView view(model, *state, {}, environment());
    view.resize(1200, 600);
    EXPECT_EQ(view.mode(), Mode::adhan);
    EXPECT_EQ(buttonTexts(view), (QStringList{"I’m going to pray", "Remind me in 10 min", "Not now"}));

    harness.scheduler.advance(60);
    // Events are processed so that work the minute's timer has queued is done before the rows are
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.mode(), Mode::passed);
    EXPECT_TRUE(texts(view).contains(QStringLiteral("Its time has passed, but you can still pray it.")));
    EXPECT_EQ(buttonTexts(view), (QStringList{"I’ll pray it now", "Prayed on time", "Not now"}));
    const auto* bar = shownBar(view);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->values().fraction, 1);
    // The end is 13:00:30, and the note gives the minute it falls in.
    EXPECT_EQ(bar->values().note, QStringLiteral("Ended at 13:00"));

    // The chips then name the missed prayer's fard alone, as the hadith does (Dhuhr's differ).
    auto dhuhr = makeState(PauseVariant::prayer(PrayerName::dhuhr), Mode::adhan, false, wednesdayPrayerTime + 90);
    PauseAskView dhuhrView(model, *dhuhr, {}, environment());
    // Checked before the turn as well, so that the later absence of this summary is a change and
    // not a text that never showed.
    EXPECT_TRUE(texts(dhuhrView).contains(dhuhr->content().summary()));
    harness.scheduler.advance(60);
    QCoreApplication::processEvents();
    ASSERT_EQ(dhuhrView.mode(), Mode::passed);
    EXPECT_TRUE(texts(dhuhrView).contains(PauseContent::passed(PrayerName::dhuhr).summary()));
    EXPECT_FALSE(texts(dhuhrView).contains(dhuhr->content().summary()));
}

// Null when no visible label has exactly this text, so a test can also tell that a text is gone.
PauseLabel* labelSaying(const QWidget& view, const QString& text)
{
    for (auto* label : view.findChildren<PauseLabel*>()) {
        if (label->isVisibleTo(&view) && label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

QAbstractButton* buttonSaying(const QWidget& view, const QString& text)
{
    for (auto* button : view.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&view) && button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST_F(PauseScreenViewTest, TheQuestionKeepsItsRowsAcrossTheMinuteSoAPressAcrossItStillClicks)
{
    // The time ends 90 s after the adhan: the first minute keeps the mode, the second passes it.
    auto state = makeState(PauseVariant::prayer(PrayerName::asr), Mode::adhan, false, wednesdayPrayerTime + 90);
    // Counts how often the action is called, since a press and release on two different buttons
    // would give no click at all.
    int snoozes = 0;
    PauseAskView view(model, *state, {.snooze = [&snoozes] { ++snoozes; }}, environment());
    view.resize(1200, 700);
    view.show();
    view.finishEntrance();
    // QPointers turn null when their widget is deleted. Had a row been replaced, the comparisons
    // below would fail instead of reading a dead pointer.
    const QPointer<PauseLabel> title = labelSaying(view, QStringLiteral("Asr"));
    const QPointer<PauseLabel> subtitle
        = labelSaying(view, QStringLiteral("Time to pray. The middle prayer: guard it."));
    const QPointer<const WindowBar> bar = shownBar(view);
    QPointer<QAbstractButton> snooze = buttonSaying(view, QStringLiteral("Remind me in 10 min"));
    const QPointer<QAbstractButton> going = buttonSaying(view, QStringLiteral("I’m going to pray"));
    ASSERT_TRUE(title && subtitle && bar && snooze && going);
    // Read through plain pointers: g++ cannot tell that a tested QPointer stays set.
    const QString firstNote = shownBar(view) ? shownBar(view)->values().note : QString();

    // Pressed before the minute and let go after it: the same button, so the click counts.
    QTest::mousePress(snooze, Qt::LeftButton, {}, snooze->rect().center());
    harness.scheduler.advance(60);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents called from a test does not carry out deleteLater, so the deferred deletions
    // are sent here. A button that had been replaced would be gone after this line, and the next
    // one would notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(snooze);
    QTest::mouseRelease(snooze, Qt::LeftButton, {}, snooze->rect().center());
    // Qt clicks a button only when it gets both the press and the release, so one snooze proves
    // the button outlived the minute.
    EXPECT_EQ(snoozes, 1);
    const WindowBar* const keptBar = shownBar(view);
    EXPECT_EQ(keptBar, bar.data());
    if (keptBar) {
        // The bar is the same widget, but the minute has changed what its note says, so it was
        // updated in place.
        EXPECT_NE(keptBar->values().note, firstNote);
    }

    // The mode turns to passed: the same title, subtitle, bar and buttons say the new texts.
    harness.scheduler.advance(60);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view.mode(), Mode::passed);
    EXPECT_EQ(labelSaying(view, QStringLiteral("Asr")), title.data());
    EXPECT_EQ(labelSaying(view, QStringLiteral("Its time has passed, but you can still pray it.")), subtitle.data());
    EXPECT_EQ(shownBar(view), bar.data());
    // The middle button changes its words from the snooze to "Prayed on time" and stays the same
    // object.
    EXPECT_EQ(buttonSaying(view, QStringLiteral("Prayed on time")), snooze.data());
    EXPECT_EQ(buttonSaying(view, QStringLiteral("I’ll pray it now")), going.data());
}

TEST_F(PauseScreenViewTest, DiscreetNamesLeaveOutTheReligiousRowsAndAPreviewBarStandsAtTheStart)
{
    AppSettings discreet = model.settings();
    discreet.discreetNames = true;
    // The setting goes in before the view is made, so this checks how the question is built; a
    // change while it is shown has a test of its own.
    model.setSettings(discreet);
    auto state = makeState(PauseVariant::jumuah(), Mode::adhan, true);
    PauseAskView view(model, *state, {}, environment());
    // The verse may be missing or merely hidden; both are right, so only visibility is checked.
    for (const auto* verse : view.findChildren<VerseBlock*>()) {
        EXPECT_FALSE(verse->isVisibleTo(&view));
    }
    EXPECT_FALSE(texts(view).contains(state->content().summary()));
    EXPECT_TRUE(texts(view).contains(QStringLiteral("It’s time.")));
    EXPECT_EQ(buttonTexts(view).front(), QStringLiteral("I’m going to pray"));
    ASSERT_NE(view.findChild<WindowBar*>(), nullptr);
    // The clock already stands 5 s into the time, yet a preview's bar does not follow it.
    EXPECT_EQ(view.findChild<WindowBar*>()->values().fraction, 0);

    // Without an end there is no bar.
    auto open = makeState(PauseVariant::prayer(PrayerName::isha), Mode::adhan, false, std::nullopt);
    PauseAskView openView(model, *open, {}, environment());
    // findChild also finds hidden widgets, so this says that no bar was made, not just that none
    // shows.
    EXPECT_EQ(openView.findChild<WindowBar*>(), nullptr);
}

TEST_F(PauseScreenViewTest, EachPhaseShowsItsAnswer)
{
    auto state = makeState(PauseVariant::iftar());
    PauseScreenView view(model, *state, {}, environment());
    view.resize(1440, 900);
    EXPECT_NE(qobject_cast<PauseAskView*>(view.phaseView()), nullptr);
    EXPECT_TRUE(view.topBar().badgeRect().isEmpty());

    state->setPhase(Phase::going(wednesdayPrayerTime + 900));
    // The texts are read from the current phase's view and not from the whole screen, where the
    // answer before it may still be fading out.
    EXPECT_TRUE(texts(*view.phaseView()).contains(QStringLiteral("Enjoy your iftar")));
    const auto* tile = view.phaseView()->findChild<PrayerTile*>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->mark().symbol, QStringLiteral("moon.stars"));

    state->setPhase(Phase::snoozed(wednesdayPrayerTime + 600));
    EXPECT_EQ(view.phaseView()->findChild<PrayerTile*>(), nullptr);
    // 600 s after 13:00 is 13:10, shown as a clock time and not as a number of minutes.
    EXPECT_TRUE(texts(*view.phaseView()).contains(QStringLiteral("We'll remind you at 13:10")));

    state->setPhase(Phase::prayed());
    ASSERT_NE(view.phaseView()->findChild<PrayerTile*>(), nullptr);
    // The same kind of tile carries a symbol in the iftar answer and a check in this one.
    EXPECT_TRUE(view.phaseView()->findChild<PrayerTile*>()->mark().isCheck());
    EXPECT_EQ(buttonTexts(*view.phaseView()), (QStringList{"After-salah tasbih", "Close"}));
}

TEST_F(PauseScreenViewTest, TheLeavingPhaseLeavesTheGlowAndSceneryInSight)
{
    // The question's column is centred, so the top of the phase's area shows only the glow, and
    // its bottom edge runs over the top of the scenery band.
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        auto state = makeState(PauseVariant::prayer(PrayerName::fajr));
        PauseScreenView view(model, *state, {}, environment());
        // Set before the first picture, so that both pictures are painted in the same appearance.
        view.setForcedAppearance(appearance);
        view.resize(1440, 900);
        view.show();
        view.finishEntrance();
        // Renders the screen as it stands. No time is let pass between a change and its picture,
        // so a cross-fade is caught at its very start.
        const auto picture = [&view] {
            QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
            view.render(&image);
            return image;
        };
        const QImage before = picture();
        // Two pixels inside the top and the bottom edge of the phase's area, in the middle of the
        // 1440 wide page.
        const QPoint glow(720, PauseScreenView::topMargin + 2);
        const QPoint band(720, 900 - PauseScreenView::bottomMargin - 2);
        // The glow must differ from the plain page colour here, or the comparison below could not
        // tell whether it was covered.
        ASSERT_NE(before.pixel(glow), Ink::Pause::background.color(appearance).rgb());

        state->setPhase(Phase::going());
        // The leaving picture at full strength, the new phase not yet in: the page as it was
        // where the old phase drew nothing.
        const QImage leaving = picture();
        EXPECT_EQ(leaving.pixel(glow), before.pixel(glow)) << static_cast<int>(appearance);
        EXPECT_EQ(leaving.pixel(band), before.pixel(band)) << static_cast<int>(appearance);
    }
}

TEST_F(PauseScreenViewTest, TheAnswersFollowTheDiscreetNamesWhileShown)
{
    auto state = makeState(PauseVariant::jumuah(), Mode::adhan, false, wednesdayPrayerTime + 3 * 3600);
    PauseScreenView view(model, *state, {}, environment());
    view.resize(1440, 900);
    // Changes the model's settings as the settings window would, with the view already on screen.
    // The checks follow at once, with no events processed, so the view has to answer the change
    // directly.
    const auto discreetNames = [this](bool on) {
        AppSettings settings = model.settings();
        settings.discreetNames = on;
        model.setSettings(settings);
    };

    state->setPhase(Phase::going());
    // Held so that the next checks read this same label: the text has to change in place, not in a
    // new label while the old one keeps the name.
    const QPointer<PauseLabel> title = labelSaying(*view.phaseView(), QStringLiteral("Have a blessed Jumu‘ah"));
    ASSERT_TRUE(title);
    discreetNames(true);
    EXPECT_EQ(title->text(), QStringLiteral("Take your time"));
    // "Midday" is what discreet names put in place of the prayer's name. The texts are joined, as
    // it does not matter which row says it.
    EXPECT_TRUE(texts(*view.phaseView()).join(' ').contains(QStringLiteral("Midday")))
        << texts(*view.phaseView()).join(" | ").toStdString();
    discreetNames(false);
    EXPECT_EQ(title->text(), QStringLiteral("Have a blessed Jumu‘ah"));

    state->setPhase(Phase::snoozed(wednesdayPrayerTime + 600));
    discreetNames(true);
    EXPECT_TRUE(texts(*view.phaseView()).join(' ').contains(QStringLiteral("Midday time ends at")))
        << texts(*view.phaseView()).join(" | ").toStdString();
    // Turned off again so that the next answer is first built with the full names and then has to
    // change while it is shown.
    discreetNames(false);

    state->setPhase(Phase::prayed());
    discreetNames(true);
    EXPECT_TRUE(texts(*view.phaseView()).join(' ').contains(QStringLiteral("Midday is saved")))
        << texts(*view.phaseView()).join(" | ").toStdString();
}

TEST_F(PauseScreenViewTest, EachPhaseTitleIsAHeading)
{
    auto state = makeState(PauseVariant::prayer(PrayerName::asr));
    PauseScreenView view(model, *state, {}, environment());
    view.resize(1440, 900);
    view.show();
    const auto headings = [&view] {
        QStringList names;
        // The tree is walked anew at each call, as every phase brings new widgets.
        for (const AccessibleElement& element : elementsWithRole(accessibleElements(view), QAccessible::Heading)) {
            names << element.name;
        }
        return names;
    };
    // The whole list is compared, so the heading of the phase that is leaving must no longer be
    // found while its picture still fades.
    EXPECT_EQ(headings(), QStringList{QStringLiteral("Asr")});
    state->setPhase(Phase::going(std::nullopt));
    EXPECT_EQ(headings(), QStringList{QStringLiteral("Take your time")});
    state->setPhase(Phase::snoozed(wednesdayPrayerTime + 600));
    EXPECT_EQ(headings(), QStringList{QStringLiteral("We'll remind you at 13:10")});
    state->setPhase(Phase::prayed());
    EXPECT_EQ(headings(), QStringList{QStringLiteral("Marked as prayed")});
}

TEST_F(PauseScreenViewTest, ThePreviewBadgeAndTheFainterGlowOnTheDarkPage)
{
    auto state = makeState(PauseVariant::prayer(PrayerName::dhuhr), Mode::adhan, true);
    PauseScreenView view(model, *state, {}, environment());
    view.resize(1440, 900);
    EXPECT_FALSE(view.topBar().badgeRect().isEmpty());
    view.setForcedAppearance(Appearance::dark);
    // An 8-bit alpha cannot hold 0.10 exactly: 26/255 is 0.10196. The tolerance of 0.002 just
    // covers half a step of 1/255.
    EXPECT_NEAR(view.glowColor().alphaF(), 0.10, 0.002);
    view.setForcedAppearance(Appearance::light);
    EXPECT_NEAR(view.glowColor().alphaF(), 0.12, 0.002);
}

// Arabic texts for what the renders show, so the pictures show right-to-left shaping.
FakeTranslator::Translations arabicTexts()
{
    // The keys must match the program's source strings to the character, typographic apostrophes
    // and %1 included, or the lookup misses them.
    return {
        {"Fajr", QStringLiteral("الفجر")},
        {"Sunrise", QStringLiteral("الشروق")},
        {"Dhuhr", QStringLiteral("الظهر")},
        {"Asr", QStringLiteral("العصر")},
        {"Maghrib", QStringLiteral("المغرب")},
        {"Isha", QStringLiteral("العشاء")},
        {"Jumu‘ah", QStringLiteral("الجمعة")},
        {"Iftar", QStringLiteral("الإفطار")},
        {"Adhan", QStringLiteral("الأذان")},
        {"Not now", QStringLiteral("ليس الآن")},
        {"I’m going to pray", QStringLiteral("سأذهب للصلاة")},
        {"I’m leaving now", QStringLiteral("سأخرج الآن")},
        {"Breaking my fast", QStringLiteral("سأفطر")},
        {"Remind me in %1 min", QStringLiteral("ذكّرني بعد %1 د")},
        {"Take your time", QStringLiteral("خذ وقتك")},
        {"Enjoy your iftar", QStringLiteral("إفطارًا هنيئًا")},
        {"Have a blessed Jumu‘ah", QStringLiteral("جمعة مباركة")},
        {"This screen closes in a moment.", QStringLiteral("ستُغلق هذه الشاشة بعد لحظات.")},
        {"We'll remind you at %1", QStringLiteral("سنذكّرك عند %1")},
        {"Marked as prayed", QStringLiteral("سُجّلت صلاتك")},
        {"Close", QStringLiteral("إغلاق")},
        {"After-salah tasbih", QStringLiteral("تسبيح بعد الصلاة")},
        {"always closes this screen", QStringLiteral("يغلق هذه الشاشة دائمًا")},
        {"Preview · nothing is saved", QStringLiteral("معاينة · لا يُحفظ شيء")},
        {"Time to pray. Step away from the desk for a few minutes.",
            QStringLiteral("حان وقت الصلاة. ابتعد عن المكتب بضع دقائق.")},
        {"%1 to pray", QStringLiteral("%1 للصلاة")},
        {"Its time has passed, but you can still pray it.", QStringLiteral("فات وقتها، لكن ما زال بإمكانك أن تصليها.")},
        {"I’ll pray it now", QStringLiteral("سأصليها الآن")},
        {"Prayed on time", QStringLiteral("صليتها في وقتها")},
        {"Ended at %1", QStringLiteral("انتهى عند %1")},
        {"Time to pray, before the sun rises.", QStringLiteral("حان وقت الصلاة، قبل طلوع الشمس.")},
        {"%1 to pray · two sunnah rak‘ahs first, if you can",
            QStringLiteral("%1 للصلاة · ركعتا السنة أولًا إن استطعت")},
        {"We’ll ask about %1 when you’re back at your computer.", QStringLiteral("سنسألك عن %1 حين تعود إلى حاسوبك.")},
    };
}

struct Language {
    // Chooses the language and also ends the picture's file name.
    const char* code;
    Qt::LayoutDirection direction;
};

TEST_F(PauseScreenViewTest, PicturesOfEveryPhaseAndLandmark)
{
    const Language languages[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}};
    const std::pair<Appearance, const char*> appearances[] = {{Appearance::light, "light"}, {Appearance::dark, "dark"}};
    // Every variant (so every landmark that shows) once per language, in turn through the phases.
    const std::pair<PauseVariant, const char*> variants[] = {
        {PauseVariant::prayer(PrayerName::fajr), "fajr"}, {PauseVariant::prayer(PrayerName::dhuhr), "dhuhr"},
        {PauseVariant::prayer(PrayerName::asr), "asr"}, {PauseVariant::prayer(PrayerName::maghrib), "maghrib"},
        {PauseVariant::prayer(PrayerName::isha), "isha"}, {PauseVariant::jumuah(), "jumuah"},
        {PauseVariant::iftar(), "iftar"}, {PauseVariant::prayer(PrayerName::sunrise), "sunrise"},
    };
    // The dates are fixed, so the pictures come out the same whenever the test runs.
    const std::pair<Phase, const char*> phases[] = {{Phase::ask(), "ask"}, {Phase::going(), "going"},
        {Phase::snoozed(wednesdayPrayerTime + 600), "snoozed"}, {Phase::prayed(), "prayed"}};
    // Two languages, two appearances and four phases make 16 pictures, and with 8 variants each
    // comes up twice, once per language. Fajr is always the light question and sunrise the dark
    // prayed answer.
    int picture = 0;
    for (const Language& language : languages) {
        LocalizationScope scope(storedLanguage(language.code));
        // Qt asks the translator installed last first, so the Arabic texts below have to be
        // installed after the program's own.
        Localization::install();
        // In English the table is empty, so both languages run through the same steps.
        FakeTranslator arabic(std::string(language.code) == "ar" ? arabicTexts() : FakeTranslator::Translations{});
        arabic.install();
        for (const auto& [appearance, appearanceName] : appearances) {
            for (const auto& [phase, phaseName] : phases) {
                const auto& [variant, variantName] = variants[picture++ % std::size(variants)];
                // picture was already raised on the line above. The question falls on the values
                // 1, 5, 9 and 13, and only 9 divides by 3, so one picture shows the preview badge:
                // the light Arabic Fajr.
                auto state = makeState(variant, Mode::adhan, phase == Phase::ask() && picture % 3 == 0);
                // Set before the view exists, so the screen opens in this phase and no cross-fade
                // is in the picture.
                state->setPhase(phase);
                PauseScreenView view(model, *state, {}, environment());
                view.setLayoutDirection(language.direction);
                view.setForcedAppearance(appearance);
                view.resize(1440, 900);
                view.show();
                // Puts the rows at the end of their entrance, as a picture taken now would
                // otherwise show them faint or out of place.
                view.finishEntrance();
                QCoreApplication::processEvents();
                QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
                view.render(&image);
                // The page colour shows in a corner, so the appearance took.
                EXPECT_EQ(image.pixelColor(2, 898).rgb(), Ink::Pause::background.color(appearance).rgb());
                // Gives names such as pause-screen/ask-fajr-light-en.
                notchFixtures::saveRender(image, std::string("pause-screen/") + phaseName + "-" + variantName + "-"
                        + appearanceName + "-" + language.code);
            }
        }
    }
}

// One element a screen reader finds: its role and what it reads.
struct ReaderElement {
    // Role and name are enough to compare, as the test checks separately that value and selection
    // stay unused.
    QAccessible::Role role;
    QString name;
    friend bool operator==(const ReaderElement&, const ReaderElement&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ReaderElement& element)
    {
        return out << element.role << " " << element.name.toStdString();
    }
};

// What a screen reader finds on the pause screen in each phase, in its order: the texts, the
// title as a heading, the bar as one sentence, the buttons, and the Escape hint.
TEST_F(PauseScreenViewTest, AScreenReaderWalksEachPhase)
{
    using Role = QAccessible::Role;
    using Element = ReaderElement;
    const PauseContent dhuhr(PauseVariant::prayer(PrayerName::dhuhr));
    // Closes every expected list below, since the hint belongs to the screen and not to one phase.
    const Element escape{Role::StaticText, QStringLiteral("Escape always closes this screen")};
    struct Case {
        const char* name;
        Phase phase;
        bool isPreview;
        std::vector<Element> elements;
    };
    // The bar reads as one sentence with both ends and the time left. At 13:00:05 that is 5 s
    // short of three hours and still reads 3h. The verse and its gloss are one element with a line
    // break between them.
    const std::vector<Element> question{{Role::Heading, QStringLiteral("Dhuhr")},
        {Role::StaticText, QStringLiteral("Time to pray. Step away from the desk for a few minutes.")},
        {Role::StaticText, dhuhr.summary()}, {Role::StaticText, QStringLiteral("Adhan 13:00, Asr 16:00. 3h to pray")},
        {Role::StaticText, dhuhr.arabic + QLatin1Char('\n') + VerseBlock::gloss(dhuhr)},
        {Role::Button, QStringLiteral("I’m going to pray")}, {Role::Button, QStringLiteral("Remind me in 10 min")},
        {Role::Button, QStringLiteral("Not now")}};
    // A preview differs by one text only, the badge, which is read after the buttons and before
    // the Escape hint.
    std::vector<Element> preview = question;
    preview.push_back({Role::StaticText, QStringLiteral("Preview · nothing is saved")});
    preview.push_back(escape);
    std::vector<Element> real = question;
    real.push_back(escape);
    const Case cases[] = {
        {"question", Phase::ask(), false, real},
        {"preview question", Phase::ask(), true, preview},
        {"going", Phase::going(), false,
            {{Role::Heading, QStringLiteral("Take your time")},
                {Role::StaticText, QStringLiteral("We’ll ask about Dhuhr when you’re back at your computer.")},
                {Role::StaticText, QStringLiteral("This screen closes in a moment.")}, escape}},
        {"snoozed", Phase::snoozed(wednesdayPrayerTime + 600), false,
            {{Role::Heading, QStringLiteral("We'll remind you at 13:10")},
                {Role::StaticText, QStringLiteral("Dhuhr time ends at 16:00. This screen closes in a moment.")},
                escape}},
        {"prayed", Phase::prayed(), false,
            {{Role::Heading, QStringLiteral("Marked as prayed")},
                {Role::StaticText, QStringLiteral("Dhuhr is saved in your tracker, only on this computer.")},
                {Role::Button, QStringLiteral("After-salah tasbih")}, {Role::Button, QStringLiteral("Close")},
                escape}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto state = makeState(PauseVariant::prayer(PrayerName::dhuhr), Mode::adhan, test.isPreview);
        // Set before the view is built, so no leaving phase is around to add elements of its own.
        state->setPhase(test.phase);
        PauseScreenView view(model, *state, {}, environment());
        view.resize(1440, 900);
        view.show();
        view.finishEntrance();
        std::vector<Element> found;
        for (const AccessibleElement& element : accessibleElements(view)) {
            // None of these elements has a value or a selection, the bar included, so a reader is
            // given nothing besides the name.
            EXPECT_EQ(element.value, QString()) << element.name.toStdString();
            EXPECT_FALSE(element.selected) << element.name.toStdString();
            found.push_back({element.role, element.name});
        }
        // The vectors are compared whole, so an extra, missing or moved element fails as well as a
        // wrong text.
        EXPECT_EQ(found, test.elements);
    }
}

// One motion of the pause screen under way: its animation, and how far along its way the part
// that moves is drawn (0 where it starts, 1 where it lands).
struct PauseProbe {
    // Null when the motion does not run at all, as some do not under reduced motion; shown must
    // then give 1 at once.
    QAbstractAnimation* animation = nullptr;
    // Reads the live widget at each call, so it may only be used while the scene it came from
    // exists.
    std::function<double()> shown;
    // What must not move meanwhile; empty when all is well.
    std::function<std::string()> steady = [] { return std::string(); };
    // The part of the screen its frames show; the whole screen when empty.
    QRect frame{};
};

// A pause screen of its own, on a model of its own, for one motion.
struct PauseScene {
    // Makes only the state. The view waits for show, so a motion can first replace the state or
    // set the appearance.
    explicit PauseScene(std::optional<Date> endsAt = wednesdayPrayerTime + 3 * 3600)
        : state(makeState(PauseVariant::prayer(PrayerName::fajr), Mode::adhan, false, endsAt))
    {
    }

    void show(bool reduceMotion)
    {
        view = std::make_unique<PauseScreenView>(*model, *state, PauseScreenActions{},
            PauseScreenEnvironment{
                .clock = harness.clock, .scheduler = harness.scheduler, .reduceMotion = reduceMotion});
        view->setForcedAppearance(appearance);
        view->resize(1440, 900);
        view->show();
        // Ends the entrance, so that the animations found running afterwards belong to the motion
        // under test.
        view->finishEntrance();
    }
    // Valid only while the question shows: after an answer the cast gives null.
    PauseAskView& ask() const { return *qobject_cast<PauseAskView*>(view->phaseView()); }

    ModelHarness harness{wednesdayPrayerTime + 5};
    // Points into the harness above, which has to be declared first.
    AppModel* model = &harness.make();
    std::unique_ptr<PauseScreenState> state;
    Appearance appearance = Appearance::light;
    // Declared last and so destroyed first, as the view refers to the state, the model and the
    // harness's clock.
    std::unique_ptr<PauseScreenView> view;
};

// A widget with an opacity effect reports the effect's value. One without counts as fully drawn
// when visible and as not drawn otherwise, so a fade that drops its effect at the end still reads
// 1.
double drawnOpacity(const QWidget& widget)
{
    if (const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(widget.graphicsEffect())) {
        return effect->opacity();
    }
    return widget.isVisible() ? 1.0 : 0.0;
}

// The question turns to the passed one at the minute after the end: the hadith fades in where
// the adhan line fades out and the bar fills, while the title and the buttons stay as they are.
PauseProbe questionTurnsPassed(PauseScene& scene, bool reduceMotion)
{
    // Replaced before show, while no view refers to the old state. The new end at 13:00:30 is
    // passed by the one minute advanced below.
    scene.state = makeState(PauseVariant::prayer(PrayerName::fajr), Mode::adhan, false, wednesdayPrayerTime + 30);
    scene.show(reduceMotion);
    PauseAskView& ask = scene.ask();
    // Read before the minute passes, as the bar's later position is judged against it.
    const double before = ask.timeBar()->shownFraction();
    scene.harness.scheduler.advance(60);
    EXPECT_EQ(ask.mode(), Mode::passed);
    // The first and last rows are the title and the buttons, which the change must leave at full
    // strength throughout.
    QWidget* title = ask.column().shownRows().front();
    QWidget* buttons = ask.column().shownRows().back();
    WindowBar* bar = ask.timeBar();
    return {ask.column().changeAnimation(), [&ask] { return drawnOpacity(ask.passedVerse()); },
        [title, buttons, bar, before, reduceMotion] {
            if (drawnOpacity(*title) < 1 || drawnOpacity(*buttons) < 1) {
                return std::string("the title or the buttons fade");
            }
            // With reduced motion the bar is full at once; otherwise it fills as the change runs.
            if (reduceMotion ? bar->shownFraction() != 1 : bar->shownFraction() == before) {
                // Reached when the bar is not yet full with reduced motion, or has not left its
                // old place without it. The value goes into the failure message.
                return "the bar stands at " + std::to_string(bar->shownFraction());
            }
            return std::string();
        }};
}

// An answer takes the question's place: a picture of the question fades out.
PauseProbe answerTakesPlace(PauseScene& scene, bool reduceMotion)
{
    scene.show(reduceMotion);
    scene.state->setPhase(Phase::going());
    // Found by its object name, as the fading picture is a plain widget with no type of its own to
    // search for.
    QWidget* picture = scene.view->findChild<QWidget*>(QStringLiteral("crossFadePicture"));
    EXPECT_NE(picture, nullptr);
    // The picture goes from opacity 1 to 0, so the way done is one minus that: 0.3 left reads as
    // 0.7. A picture that no longer has a look counts as gone and reads as 1.
    return {CrossFade::running(picture),
        [picture] { return 1 - CrossFade::lookOf(picture).value_or(Look{.opacity = 0}).opacity; }};
}

// The shown screen's button of a kind (the last one, when there are several).
PillButtonBody* pillOfKind(const QWidget& view, PillButtonStyle::Kind kind)
{
    // Keeps going after a match, so the last button of the kind wins.
    PillButtonBody* found = nullptr;
    for (auto* button : view.findChildren<PillButtonBody*>()) {
        if (button->style().kind == kind) {
            found = button;
        }
    }
    return found;
}

// The pointer comes onto "Not now": its label brightens as the hover layer comes.
PauseProbe plainButtonHover(PauseScene& scene, bool reduceMotion)
{
    scene.show(reduceMotion);
    PillButtonBody* notNow = pillOfKind(*scene.view, PillButtonStyle::Kind::plain);
    EXPECT_NE(notNow, nullptr);
    // The event is sent directly, so the result does not depend on where the real pointer is. The
    // position only has to lie inside the button.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QCoreApplication::sendEvent(notNow, &enter);
    const Appearance appearance = appearanceOf(*notNow);
    // The two ends of the way, the same pair the style gives the plain kind without and with its
    // flag.
    const QColor from = Ink::textSecondary.color(appearance);
    const QColor to = Ink::text.color(appearance);
    // In the screen's coordinates, since the frames are cut from a picture of the whole screen. It
    // is widened a little at the end of this function.
    const QRect frame(notNow->mapTo(scene.view.get(), QPoint()), notNow->size());
    return {notNow->hoverAnimation(), [notNow, appearance, from, to] {
                const QColor now = notNow->labelColor(appearance);
                // Adds up the differences of the four channels. Divided by the full distance this
                // gives 0 at the resting colour and 1 at the hover colour, whichever channels
                // change.
                const auto distance = [](const QColor& a, const QColor& b) {
                    return std::abs(a.redF() - b.redF()) + std::abs(a.greenF() - b.greenF())
                        + std::abs(a.blueF() - b.blueF()) + std::abs(a.alphaF() - b.alphaF());
                };
                return distance(now, from) / distance(to, from);
            },
        [] { return std::string(); }, frame.adjusted(-40, -16, 40, 16)};
}

// The main button, under the pointer, is pressed: it shrinks a little while its hover layer stays;
// with reduced motion it keeps its size.
PauseProbe hoveredButtonPressed(PauseScene& scene, bool reduceMotion)
{
    scene.show(reduceMotion);
    PillButtonBody* going = pillOfKind(*scene.view, PillButtonStyle::Kind::primary);
    EXPECT_NE(going, nullptr);
    const QPointF inside(going->width() / 2.0, going->height() / 2.0);
    QEnterEvent enter(inside, inside, inside);
    QCoreApplication::sendEvent(going, &enter);
    // Takes the hover fade to its end first. The layer then stands at 1 before the press, and any
    // change of it afterwards is the press's doing.
    going->hoverAnimation()->setCurrentTime(going->hoverAnimation()->duration());
    QMouseEvent press(QEvent::MouseButtonPress, inside, going->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(going, &press);
    // No release is sent, so the button stays down and the shrinking can run to its end.
    EXPECT_TRUE(going->isDown());
    CurveAnimation* shrink = going->pressAnimation();
    const QRect frame(going->mapTo(scene.view.get(), QPoint()), going->size());
    // The button has a press animation in either case; it counts only if the press started it.
    // With reduced motion it does not, and null says so.
    return {shrink->state() == QAbstractAnimation::Running ? shrink : nullptr,
        [going, reduceMotion] {
            // The shrinking so far over the full shrinking: with a pressedScale of 0.9, a scale of
            // 0.95 would read 0.5. With reduced motion the measure is turned round, and the button
            // must still have its full size.
            return reduceMotion ? (going->scale() == 1 ? 1.0 : 0.0)
                                : (1 - going->scale()) / (1 - PillButtonStyle::pressedScale);
        },
        [going] {
            return going->hoverOpacity() == 1 ? std::string() : std::string("the hover layer changes");
        },
        frame.adjusted(-40, -16, 40, 16)};
}

// The prayed answer's check draws itself after a short pause; with reduced motion it is there at
// once.
PauseProbe checkDraws(PauseScene& scene, bool reduceMotion)
{
    scene.show(reduceMotion);
    // Set after show, so the check belongs to an answer that has just come in.
    scene.state->setPhase(Phase::prayed());
    auto* tile = scene.view->phaseView()->findChild<PrayerTile*>();
    EXPECT_NE(tile, nullptr);
    const QRect frame(tile->mapTo(scene.view.get(), QPoint()), tile->size());
    // With reduced motion there is no animation, and checkProgress must be 1 from the start.
    return {tile->checkAnimation(), [tile] { return tile->checkProgress(); }, [] { return std::string(); },
        frame.adjusted(-24, -24, 24, 24)};
}

struct PauseMotionCase {
    const char* name;
    bool reduceMotion;
    // The whole length including any pause before the motion. Zero says that nothing may move.
    double seconds;
    // Brings the scene up to the moment the motion begins and returns what to watch. The scene is
    // passed in because the probe's functions refer to its widgets.
    std::function<PauseProbe(PauseScene&, bool)> start;
};

const PauseMotionCase pauseMotions[] = {
    {"the question turns to the passed one", false, 0.4, questionTurnsPassed},
    {"the question turns to the passed one, reduced", true, 0.16, questionTurnsPassed},
    {"an answer takes the question's place", false, 0.24, answerTakesPlace},
    {"an answer takes the question's place, reduced", true, 0.16, answerTakesPlace},
    {"a plain button brightens under the pointer", false, 0.16, plainButtonHover},
    {"a plain button brightens under the pointer, reduced", true, 0.16, plainButtonHover},
    {"a hovered button shrinks when pressed", false, 0.16, hoveredButtonPressed},
    {"a hovered button keeps its size when pressed, reduced", true, 0, hoveredButtonPressed},
    {"the check draws itself", false, 0.2 + 0.6, checkDraws},
    {"the check is there at once, reduced", true, 0, checkDraws},
};

TEST_F(PauseScreenViewTest, EachMotionHalfWayAndAtItsEnd)
{
    for (const PauseMotionCase& motion : pauseMotions) {
        SCOPED_TRACE(motion.name);
        // A new scene for each motion, so nothing still running from the one before is stepped
        // along. It is declared before the probe that reads from it.
        PauseScene scene;
        const PauseProbe probe = motion.start(scene, motion.reduceMotion);
        if (motion.seconds == 0) {
            // Nothing moves: it stands at its end at once.
            EXPECT_EQ(probe.animation, nullptr);
            EXPECT_NEAR(probe.shown(), 1, 1e-9);
            continue;
        }
        // Stops here on null, since every line below reads from the animation.
        ASSERT_NE(probe.animation, nullptr);
        // The total duration also covers groups, such as a pause followed by the drawing.
        const int total = probe.animation->totalDuration();
        EXPECT_NEAR(total, motion.seconds * 1000, 1);
        // Every part of the change steps together, as the frames do.
        const auto moving = notchFixtures::runningAnimations(*scene.view);
        // Half of the total and not of the moving part: for the check that is 400 ms, the first
        // third of its 600 ms of drawing.
        notchFixtures::stepAnimations(moving, total / 2);
        const double halfWay = probe.shown();
        // Some way from the start, so a part that waits and then jumps to its end is caught.
        EXPECT_GT(halfWay, 0.05);
        // Short of its end: the entrance curve is steep, about 0.97 of the way at half its time.
        EXPECT_LT(halfWay, 0.99);
        // Asked half way and at the end, as a wrong fade of the title or the buttons could show
        // only while the change runs.
        EXPECT_EQ(probe.steady(), "");
        notchFixtures::stepAnimations(moving, total);
        // Stepping to the total must finish the animation, not just bring it close.
        EXPECT_EQ(probe.animation->state(), QAbstractAnimation::Stopped);
        EXPECT_NEAR(probe.shown(), 1, 1e-9);
        EXPECT_EQ(probe.steady(), "");
    }
}

TEST_F(PauseScreenViewTest, FramesOfEachMotion)
{
    // A strip per language for a person to look at: a row per motion and appearance, from its
    // start to its end, with every animation of the screen stepped together.
    const double shares[] = {0, 0.25, 0.5, 0.75, 1};
    notchFixtures::forEachRenderLanguage(arabicTexts(), [&](const notchFixtures::RenderLanguage& language) {
        // One row of five pictures for each motion in each appearance, joined into a single strip
        // at the end.
        std::vector<std::vector<QImage>> rows;
        for (const PauseMotionCase& motion : pauseMotions) {
            for (const auto& [appearance, appearanceName] : notchFixtures::renderAppearances) {
                SCOPED_TRACE(std::string(motion.name) + " " + appearanceName + " " + language.code);
                PauseScene scene;
                // Set before the motion starts, because show hands it to the view.
                scene.appearance = appearance;
                // Built in the language's direction, as the program builds it.
                QGuiApplication::setLayoutDirection(language.direction);
                const PauseProbe probe = motion.start(scene, motion.reduceMotion);
                // Collected once, right after the start, so the later steps move the same set even
                // when some of them have finished.
                auto moving = notchFixtures::runningAnimations(*scene.view);
                // A motion that has none under reduced motion shows what else moves meanwhile.
                int total = probe.animation ? probe.animation->totalDuration() : 0;
                // With an animation of its own the motion sets the length. Otherwise the longest
                // one still running does, and if there is none the total stays 0 and all five
                // pictures are taken at 1 ms.
                for (const auto& animation : moving) {
                    total = probe.animation ? total : std::max(total, animation->totalDuration());
                }
                std::vector<QImage> row;
                for (const double share : shares) {
                    // From 1 ms on: at 0 a leaving picture draws through its effect's source,
                    // which a render (not the screen) puts at twice its offset.
                    notchFixtures::stepAnimations(moving, std::max(1, static_cast<int>(total * share)));
                    QImage image(scene.view->size(), QImage::Format_ARGB32_Premultiplied);
                    // Always the whole screen; the part of interest is cut out afterwards.
                    scene.view->render(&image);
                    // The whole screen small, a button large.
                    const QRect frame = probe.frame.isEmpty() ? image.rect() : probe.frame;
                    // The whole 1440 by 900 screen becomes 576 by 360, while a button with its
                    // margin is enlarged by half.
                    const double scale = probe.frame.isEmpty() ? 0.4 : 1.5;
                    row.push_back(image.copy(frame).scaled(
                        frame.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                }
                rows.push_back(row);
                // The direction belongs to the application and not to the scene, so it is put back
                // before anything else is built.
                QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            }
        }
        notchFixtures::saveRender(
            notchFixtures::frameStrip(rows, QColor(0x3A, 0x3D, 0x45)),
            std::string("motion/pause-screen-") + language.code);
    });
}

} // namespace
