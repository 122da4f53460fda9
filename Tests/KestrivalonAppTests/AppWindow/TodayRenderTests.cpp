// Draws the Today page and the app window into PNG files under the build folder, without and with
// a location, with a week of marks, in English and Arabic, light and dark, narrow and wide, for a
// person to compare with the designs. The pictures are not compared; drawing them checks that
// every state lays out and paints.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "AppWindow/AppWindowView.h"
#include "AppWindow/DayMarks.h"
#include "AppWindow/PrayerDial.h"
#include "AppWindow/TodayView.h"
#include "Design/CrossFade.h"
#include "Localization/Localization.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/TodayFixtures.h"

using namespace kestrivalon;

namespace {

struct Language {
    const char* code;
};
const Language languages[] = {{"en"}, {"ar"}};

void forEachLanguage(const std::function<void(const Language&)>& draw)
{
    for (const Language& language : languages) {
        LocalizationScope scope(storedLanguage(language.code));
        Localization::install();
        FakeTranslator arabic(
            std::string(language.code) == "ar" ? todayFixtures::arabicTexts() : FakeTranslator::Translations{});
        arabic.install();
        draw(language);
    }
}

} // namespace

TEST(TodayRenderTest, PicturesOfTheTodayPage)
{
    struct Case {
        const char* name;
        bool location;
        bool marks;
    };
    const Case cases[] = {{"no-location", false, false}, {"marks", true, true}, {"fresh", true, false}};
    forEachLanguage([&](const Language& language) {
        for (const Case& test : cases) {
            ModelHarness harness(todayFixtures::now);
            AppModel& model = todayFixtures::makeModel(harness, test.location, test.marks);
            for (const auto& [appearance, appearanceName] : todayFixtures::appearances) {
                for (const int width : {790, 1190}) {
                    TodayView view(model);
                    const QImage image = todayFixtures::render(view, width, appearance);
                    notchFixtures::saveRender(image,
                        std::string("today-") + test.name + "-" + language.code + "-" + appearanceName + "-"
                            + std::to_string(width));
                    EXPECT_FALSE(image.isNull());
                }
            }
        }
    });
}

TEST(TodayRenderTest, PicturesOfTheWindowWithAnOpenDay)
{
    forEachLanguage([&](const Language& language) {
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, true);
        AppWindowView window(model);
        window.resize(1220, 760);
        window.show();
        auto* today = qobject_cast<TodayView*>(window.page());
        ASSERT_NE(today, nullptr);
        today->finishAnimations();
        for (auto* week : today->findChildren<WeekSection*>()) {
            week->select(week->rings().at(3)->day());
        }
        // The open day fades in; the picture shows it in place.
        today->finishAnimations();
        QApplication::processEvents();
        QImage image(QSize(1220, 760) * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        window.render(&image);
        notchFixtures::saveRender(image, std::string("today-window-") + language.code);
    });
}

// The page on a day whose times come from the mosque's timetable: no footnote about calculated times.
TEST(TodayRenderTest, PicturesOfADayFromTheMosquesTimetable)
{
    forEachLanguage([&](const Language& language) {
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, true);
        AppSettings settings = model.settings();
        settings.mosqueTimetable = MosqueTimetable("Central Mosque",
            {{model.prayerDay().front().day,
                MosqueDay(*ClockTime::make(3 * 60 + 50), *ClockTime::make(5 * 60 + 30), *ClockTime::make(13 * 60 + 5),
                    *ClockTime::make(17 * 60), *ClockTime::make(20 * 60 + 25), *ClockTime::make(22 * 60 + 5), {})}},
            {});
        settings.useMosqueTimetable = true;
        model.setSettings(settings);
        for (const auto& [appearance, appearanceName] : todayFixtures::appearances) {
            TodayView view(model);
            const QImage image = todayFixtures::render(view, 1190, appearance);
            notchFixtures::saveRender(image, std::string("today-mosque-") + language.code + "-" + appearanceName);
        }
    });
}

// Halfway through changing the open day: the old day fades over the new one in the same place.
TEST(TodayRenderTest, PicturesOfChangingTheOpenDay)
{
    forEachLanguage([&](const Language& language) {
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, true);
        for (const auto& [appearance, appearanceName] : todayFixtures::appearances) {
            TodayView view(model);
            todayFixtures::render(view, 1190, appearance);
            auto* week = view.findChild<WeekSection*>();
            ASSERT_NE(week, nullptr);
            week->select(week->rings().at(3)->day());
            view.finishAnimations();
            week->select(week->rings().at(4)->day());
            auto* marks = week->dayMarksHolder()->findChild<DayMarks*>();
            ASSERT_NE(marks, nullptr);
            QAbstractAnimation* fade = CrossFade::running(marks);
            ASSERT_NE(fade, nullptr);
            fade->setCurrentTime(fade->duration() / 6);
            view.resize(1190, view.widget()->heightForWidth(1190));
            QApplication::processEvents();
            QImage image(QSize(1190, view.height()) * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::white);
            view.render(&image);
            notchFixtures::saveRender(image, std::string("today-day-change-") + language.code + "-" + appearanceName);
        }
    });
}

TEST(TodayViewTest, DrawInsStartAfterTheFirstFrameAndDieWithThePage)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, true);
    AppWindowView window(model);
    window.resize(1220, 760);
    window.show();
    auto* today = qobject_cast<TodayView*>(window.page());
    ASSERT_NE(today, nullptr);
    EXPECT_FALSE(today->dial()->isDrawn()) << "the first frame shows the dial before its draw-in";
    QApplication::processEvents();
    EXPECT_TRUE(today->dial()->isDrawn());

    // Leaving the page while its rings still wait for their entrance delays: the delayed steps go
    // with the page (a step that outlived it would touch freed memory here).
    const QPointer<TodayView> left(today);
    window.setSelection(AppSection::tasbih);
    QTest::qWait(400);
    EXPECT_TRUE(left.isNull());
}

TEST(DayMarksTest, AnOpenDayListsThePrayerDayOrCalculatesItsOwnTimes)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    const LocalDay today(2025, 5, 1);
    ASSERT_EQ(model.prayerDay().size(), 5u);
    EXPECT_EQ(DayMarks::events(model, today), model.prayerDay());

    // Another day gets the five prayers calculated for it, in order, on that day.
    const std::vector<PrayerEvent> monday = DayMarks::events(model, today.adding(-3));
    ASSERT_EQ(monday.size(), 5u);
    for (std::size_t index = 0; index < monday.size(); ++index) {
        EXPECT_EQ(monday[index].prayer, WeekRings::prayers()[index]);
        EXPECT_EQ(monday[index].day, today.adding(-3));
        EXPECT_NEAR(monday[index].date - model.prayerDay()[index].date, -3 * 86400.0, 15 * 60)
            << "about the same time of day three days earlier";
    }

    ModelHarness nowhere(todayFixtures::now);
    EXPECT_TRUE(DayMarks::events(todayFixtures::makeModel(nowhere, false, false), today.adding(-3)).empty());
}

TEST(TodayViewTest, ThePrayedButtonRecordsThePresentPrayersMark)
{
    ModelHarness harness(todayFixtures::now);
    AppModel& model = todayFixtures::makeModel(harness, true, false);
    TodayView view(model);
    todayFixtures::render(view, 1190, Appearance::light);
    const LocalDay today(2025, 5, 1);

    // Asr is the present prayer: it asks for its mark with the Prayed button.
    QPushButton* prayed = nullptr;
    for (auto* button : view.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Prayed") && button->isVisibleTo(&view)) {
            prayed = button;
        }
    }
    ASSERT_NE(prayed, nullptr);
    prayed->click();
    EXPECT_EQ(model.prayerLog().answer(PrayerName::asr, today), PrayerAnswer::prayed);
    EXPECT_EQ(harness.store.loadPrayerLog().answer(PrayerName::asr, today), PrayerAnswer::prayed);
}
