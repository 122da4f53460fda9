// The pause screen's views bound to a showing: what each phase puts on screen and how the
// question moves on by itself. Pictures of every phase, light and dark, English and Arabic, go
// to renders/pause-screen under the build folder for a look by eye.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>

#include "Design/Ink.h"
#include "Localization/Localization.h"
#include "PauseScreen/PauseAskView.h"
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
const LocalDay wednesday(2026, 5, 6);

PrayerName prayerOf(const PauseVariant& variant)
{
    switch (variant.kind()) {
    case PauseVariant::Kind::jumuah: return PrayerName::dhuhr;
    case PauseVariant::Kind::iftar: return PrayerName::maghrib;
    case PauseVariant::Kind::prayer: break;
    }
    return *variant.prayerName();
}

std::unique_ptr<PauseScreenState> makeState(PauseVariant variant, Mode mode = Mode::adhan, bool isPreview = false,
    std::optional<Date> endsAt = wednesdayPrayerTime + 3 * 3600)
{
    const PrayerName prayer = prayerOf(variant);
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

    ModelHarness harness{wednesdayPrayerTime + 5};
    AppModel& model = harness.make();
};

TEST_F(PauseScreenViewTest, TheQuestionTurnsToThePassedOneAtTheMinuteAfterTheEnd)
{
    auto state = makeState(PauseVariant::prayer(PrayerName::asr), Mode::adhan, false, wednesdayPrayerTime + 30);
    PauseAskView view(model, *state, {}, environment());
    view.resize(1200, 600);
    EXPECT_EQ(view.mode(), Mode::adhan);
    EXPECT_EQ(buttonTexts(view), (QStringList{"I’m going to pray", "Remind me in 10 min", "Not now"}));

    harness.scheduler.advance(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.mode(), Mode::passed);
    EXPECT_TRUE(texts(view).contains(QStringLiteral("Its time has passed, but you can still pray it.")));
    EXPECT_EQ(buttonTexts(view), (QStringList{"I’ll pray it now", "Prayed on time", "Not now"}));
    const auto* bar = shownBar(view);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->values().fraction, 1);
    EXPECT_EQ(bar->values().note, QStringLiteral("Ended at 13:00"));
}

TEST_F(PauseScreenViewTest, DiscreetNamesLeaveOutTheReligiousRowsAndAPreviewBarStandsAtTheStart)
{
    AppSettings discreet = model.settings();
    discreet.discreetNames = true;
    model.setSettings(discreet);
    auto state = makeState(PauseVariant::jumuah(), Mode::adhan, true);
    PauseAskView view(model, *state, {}, environment());
    EXPECT_EQ(view.findChild<VerseBlock*>(), nullptr);
    EXPECT_FALSE(texts(view).contains(state->content().summary()));
    EXPECT_TRUE(texts(view).contains(QStringLiteral("It’s time.")));
    EXPECT_EQ(buttonTexts(view).front(), QStringLiteral("I’m going to pray"));
    ASSERT_NE(view.findChild<WindowBar*>(), nullptr);
    EXPECT_EQ(view.findChild<WindowBar*>()->values().fraction, 0);

    // Without an end there is no bar.
    auto open = makeState(PauseVariant::prayer(PrayerName::isha), Mode::adhan, false, std::nullopt);
    PauseAskView openView(model, *open, {}, environment());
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
    EXPECT_TRUE(texts(*view.phaseView()).contains(QStringLiteral("Enjoy your iftar")));
    const auto* tile = view.phaseView()->findChild<PrayerTile*>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->mark().symbol, QStringLiteral("moon.stars"));

    state->setPhase(Phase::snoozed(wednesdayPrayerTime + 600));
    EXPECT_EQ(view.phaseView()->findChild<PrayerTile*>(), nullptr);
    EXPECT_TRUE(texts(*view.phaseView()).contains(QStringLiteral("We'll remind you at 13:10")));

    state->setPhase(Phase::prayed());
    ASSERT_NE(view.phaseView()->findChild<PrayerTile*>(), nullptr);
    EXPECT_TRUE(view.phaseView()->findChild<PrayerTile*>()->mark().isCheck());
    EXPECT_EQ(buttonTexts(*view.phaseView()), (QStringList{"After-salah tasbih", "Close"}));
}

TEST_F(PauseScreenViewTest, EachPhaseTitleIsAHeading)
{
    auto state = makeState(PauseVariant::prayer(PrayerName::asr));
    PauseScreenView view(model, *state, {}, environment());
    view.resize(1440, 900);
    view.show();
    const auto headings = [&view] {
        QStringList names;
        for (const AccessibleElement& element : elementsWithRole(accessibleElements(view), QAccessible::Heading)) {
            names << element.name;
        }
        return names;
    };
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
    EXPECT_NEAR(view.glowColor().alphaF(), 0.10, 0.002);
    view.setForcedAppearance(Appearance::light);
    EXPECT_NEAR(view.glowColor().alphaF(), 0.12, 0.002);
}

// Arabic texts for what the renders show, so the pictures show right-to-left shaping.
FakeTranslator::Translations arabicTexts()
{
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
    };
}

struct Language {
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
    const std::pair<Phase, const char*> phases[] = {{Phase::ask(), "ask"}, {Phase::going(), "going"},
        {Phase::snoozed(wednesdayPrayerTime + 600), "snoozed"}, {Phase::prayed(), "prayed"}};
    int picture = 0;
    for (const Language& language : languages) {
        LocalizationScope scope(storedLanguage(language.code));
        Localization::install();
        FakeTranslator arabic(std::string(language.code) == "ar" ? arabicTexts() : FakeTranslator::Translations{});
        arabic.install();
        for (const auto& [appearance, appearanceName] : appearances) {
            for (const auto& [phase, phaseName] : phases) {
                const auto& [variant, variantName] = variants[picture++ % std::size(variants)];
                auto state = makeState(variant, Mode::adhan, phase == Phase::ask() && picture % 3 == 0);
                state->setPhase(phase);
                PauseScreenView view(model, *state, {}, environment());
                view.setLayoutDirection(language.direction);
                view.setForcedAppearance(appearance);
                view.resize(1440, 900);
                view.show();
                view.finishEntrance();
                QCoreApplication::processEvents();
                QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
                view.render(&image);
                // The page colour shows in a corner, so the appearance took.
                EXPECT_EQ(image.pixelColor(2, 898).rgb(), Ink::Pause::background.color(appearance).rgb());
                notchFixtures::saveRender(image, std::string("pause-screen/") + phaseName + "-" + variantName + "-"
                        + appearanceName + "-" + language.code);
            }
        }
    }
}

} // namespace
