/*
 * Draws the whole settings window and then each pane by itself, in English and Arabic and in light
 * and dark, and hands every picture to saveRender() under a name made of pane, appearance and
 * language. Each combination gets a new harness and model with the same stored settings and clock.
 * The translator and the layout direction apply to the whole application, so they are set before
 * any widget is built. The test's own check is that each pane's picture is not null; how it looks
 * is left to whoever opens the pictures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QStyle>

#include "SettingsWindow/SettingsForm.h"
#include "SettingsWindow/SettingsPaneInfo.h"
#include "SettingsWindow/SettingsView.h"
#include "TestSupport/FakeTranslator.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/SettingsHarness.h"
#include "Timetable/MosqueTimetableParser.h"

using namespace kestrivalon;

namespace {

// The keys are the English source texts, punctuation included, so rewording a label in the window
// means changing its key here too.
FakeTranslator::Translations arabic()
{
    return {
        {"General", QStringLiteral("عام")},
        {"Notch", QStringLiteral("النتوء")},
        {"Reminders", QStringLiteral("التذكيرات")},
        {"Alerts & notes", QStringLiteral("التنبيهات والملاحظات")},
        {"Location", QStringLiteral("الموقع")},
        {"Calculation", QStringLiteral("الحساب")},
        {"Mosque", QStringLiteral("المسجد")},
        {"Hijri & Ramadan", QStringLiteral("الهجري ورمضان")},
        {"Privacy", QStringLiteral("الخصوصية")},
        {"About", QStringLiteral("حول")},
        {"Prayer times", QStringLiteral("أوقات الصلاة")},
        {"Tasbih", QStringLiteral("التسبيح")},
        {"Count from any app", QStringLiteral("العدّ من أي تطبيق")},
        {"Language", QStringLiteral("اللغة")},
        {"Open at login", QStringLiteral("الفتح عند تسجيل الدخول")},
        {"Each prayer", QStringLiteral("كل صلاة")},
        {"All prayers", QStringLiteral("كل الصلوات")},
        {"Sound", QStringLiteral("الصوت")},
        {"Fajr", QStringLiteral("الفجر")},
        {"Dhuhr", QStringLiteral("الظهر")},
        {"Asr", QStringLiteral("العصر")},
        {"Maghrib", QStringLiteral("المغرب")},
        {"Isha", QStringLiteral("العشاء")},
        {"Sunrise", QStringLiteral("الشروق")},
        {"Hijri date", QStringLiteral("التاريخ الهجري")},
        {"Ramadan", QStringLiteral("رمضان")},
        {"Day offset", QStringLiteral("إزاحة اليوم")},
        {"Today", QStringLiteral("اليوم")},
        {"Current location", QStringLiteral("الموقع الحالي")},
        {"Stays on this computer", QStringLiteral("يبقى على هذا الحاسوب")},
    };
}

// Fills the panes with real content: a place and a mosque timetable of two days. The table has
// iqamah columns for Fajr and Dhuhr only, and its Jumuah time differs between the days, 13:15 and
// 13:45. The timetable and the switch that uses it are separate settings, so both are set.
AppSettings storedSettings()
{
    AppSettings settings = modelFixtures::settingsAt(modelFixtures::london());
    const char* table = "Date,Fajr,Sunrise,Dhuhr,Asr,Maghrib,Isha,Fajr Iqamah,Dhuhr Iqamah,Jumuah\n"
                        "2025-05-01,03:50,05:30,13:05,17:00,20:25,22:05,04:30,13:30,13:15\n"
                        "2025-05-02,03:48,05:28,13:05,17:01,20:27,22:07,04:30,13:30,13:45\n";
    settings.mosqueTimetable = MosqueTimetableParser::parse(table, "Central Mosque").timetable;
    settings.useMosqueTimetable = true;
    return settings;
}

// The pane at the window's detail width and its whole height.
QImage renderPane(QWidget& pane, const QPalette& palette)
{
    pane.setPalette(palette);
    // The pane has no window behind it here, so it has to paint its own background from the
    // palette.
    pane.setAutoFillBackground(true);
    // The width is set before measuring, because wrapped texts take their height from it.
    pane.resize(599, 620);
    pane.ensurePolished();
    int height = 620;
    if (auto* form = qobject_cast<QScrollArea*>(&pane)) {
        form->widget()->adjustSize();
        // A scroll area would show only what fits, so it grows to its content but never below 620:
        // content of 900 gives 900, content of 400 stays at 620.
        height = std::max(height, form->widget()->sizeHint().height());
    }
    pane.resize(599, height);
    return pane.grab().toImage();
}

} // namespace

TEST(SettingsRenderTest, EveryPaneInLightAndDarkEnglishAndArabic)
{
    const std::pair<const char*, Qt::LayoutDirection> languages[] = {{"en", Qt::LeftToRight}, {"ar", Qt::RightToLeft}};
    for (const auto& [code, direction] : languages) {
        // Declared outside the branch so that it lives through both appearances of this language;
        // for English it stays empty.
        std::optional<FakeTranslator> translator;
        if (direction == Qt::RightToLeft) {
            translator.emplace(arabic());
            translator->install();
        }
        QGuiApplication::setLayoutDirection(direction);
        for (const bool dark : {false, true}) {
            const QPalette palette = dark ? darkPalette() : QApplication::style()->standardPalette();
            const std::string suffix = std::string(dark ? "dark" : "light") + "-" + code;
            SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
            AppModel& model = harness.make(storedSettings());
            // Computes the model for the same fixed time as the harness clock, so the pictures do
            // not depend on when the test runs.
            model.recompute(notchFixtures::at(14, 0));
            auto context = harness.context();

            SettingsView window(context);
            window.setPalette(palette);
            window.setAutoFillBackground(true);
            window.resize(800, 620);
            notchFixtures::saveRender(window.grab().toImage(), "settings-window-" + suffix);

            for (const SettingsPane pane : allCases<SettingsPane>()) {
                // The pane is made without a parent, so this pointer owns it and deletes it before
                // the next one is built, while the context is still alive.
                std::unique_ptr<QWidget> detail(makeSettingsPane(pane, context));
                const QImage image = renderPane(*detail, palette);
                EXPECT_FALSE(image.isNull());
                notchFixtures::saveRender(image, "settings-" + std::string(rawValue(pane)) + "-" + suffix);
            }
        }
        // The direction is global and would carry over into later tests in the same process.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}
