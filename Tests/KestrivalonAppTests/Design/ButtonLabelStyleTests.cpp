#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AppWindow/AppWindowView.h"
#include "Design/ButtonLabelStyle.h"
#include "Design/SymbolImage.h"
#include "Localization/Localization.h"
#include "Model/AppSection.h"
#include "Model/SettingsPane.h"
#include "Onboarding/OnboardingView.h"
#include "SettingsWindow/SettingsView.h"
#include "TestSupport/LocalizationScope.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/TextRunRecorder.h"

using namespace kestrivalon;

namespace {

// The room every button keeps between its title and each of its borders: clear of the frame's line
// (the fault left the title 1 px from the border; a label fitted to its button keeps 4 px or more).
constexpr double buttonTextMargin = 3;

// Checks each visible button in the window with a title: the title as drawn keeps clear of both
// borders. A radio button or a check box has no border around its label and is left out. Returns how
// many were checked.
int expectButtonMargins(QWidget& window, const std::string& where)
{
    int checked = 0;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty() || button->width() <= 0
            || qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) {
            continue;
        }
        TextRunRecorder recorder(button->size());
        button->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        if (recorder.runs().empty()) {
            continue;
        }
        double left = button->width();
        double right = 0;
        for (const TextRunRecorder::Run& run : recorder.runs()) {
            left = std::min(left, run.x);
            right = std::max(right, run.right());
        }
        ++checked;
        const std::string name = where + ": " + button->text().toStdString();
        EXPECT_GE(left, buttonTextMargin) << name << " touches its left border";
        EXPECT_LE(right, button->width() - buttonTextMargin) << name << " touches its right border";
    }
    return checked;
}

} // namespace

// Right to left, Qt right-aligns the title of a push button with an icon and the painter mirrors
// that into a left alignment: "Use my current location" touched its left border in the Arabic
// onboarding. A walk over the buttons of each window, in English and Arabic.
TEST(ButtonLabelStyleTest, EveryButtonOfEachWindowKeepsItsTitleClearOfItsBorders)
{
    ASSERT_NE(qobject_cast<ButtonLabelStyle*>(QApplication::style()), nullptr) << "the program's style";
    for (const char* language : {"en", "ar"}) {
        LocalizationScope scope(storedLanguage(language));
        Localization::install();
        SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
        AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
        model.recompute(notchFixtures::at(14, 0));
        int checked = 0;
        {
            OnboardingContext context{.model = model, .locationService = harness.locationService};
            OnboardingView onboarding(context, [](bool) {});
            onboarding.show();
            for (int step = 0; step <= OnboardingView::lastStep; ++step) {
                onboarding.goTo(step);
                QTest::qWait(50);
                checked += expectButtonMargins(onboarding, std::string(language) + " onboarding " + std::to_string(step));
            }
        }
        {
            auto context = harness.context();
            SettingsView settings(context);
            settings.resize(800, 600);
            settings.show();
            for (const SettingsPane pane : {SettingsPane::general, SettingsPane::notch, SettingsPane::reminders,
                     SettingsPane::alerts, SettingsPane::location, SettingsPane::calculation, SettingsPane::mosque,
                     SettingsPane::hijri, SettingsPane::privacy, SettingsPane::about}) {
                const std::unique_ptr<QWidget> shown(makeSettingsPane(pane, context));
                shown->resize(600, 900);
                shown->show();
                checked += expectButtonMargins(*shown, std::string(language) + " settings " + std::string(rawValue(pane)));
            }
            checked += expectButtonMargins(settings, std::string(language) + " settings window");
        }
        {
            AppWindowView app(model, [] { return true; });
            app.resize(1000, 700);
            app.show();
            for (const AppSection section : {AppSection::today, AppSection::adhkar, AppSection::feelings, AppSection::tasbih}) {
                app.setSelection(section);
                QTest::qWait(50);
                checked += expectButtonMargins(app, std::string(language) + " app " + std::string(rawValue(section)));
            }
        }
        EXPECT_GE(checked, 20) << language;
    }
}

// The style moves nothing but the title of a right-to-left button with an icon: it stands beside the
// icon with the same room as left to right, the icon at the button's leading side.
TEST(ButtonLabelStyleTest, ARightToLeftButtonsTitleStandsBesideItsIcon)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QPushButton button(QStringLiteral("استخدم موقعي الحالي"));
        button.setLayoutDirection(direction);
        button.setIcon(QIcon(SymbolImage::pixmap(QStringLiteral("location.fill"), Qt::black, 13, 1)));
        button.resize(button.sizeHint());
        TextRunRecorder recorder(button.size());
        button.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        ASSERT_FALSE(recorder.runs().empty());
        double left = button.width();
        double right = 0;
        for (const TextRunRecorder::Run& run : recorder.runs()) {
            left = std::min(left, run.x);
            right = std::max(right, run.right());
        }
        // The icon takes the leading side, so the title's room on the trailing side is the wider one
        // less the icon; both sides keep the button's margin.
        const double leading = direction == Qt::RightToLeft ? button.width() - right : left;
        const double trailing = direction == Qt::RightToLeft ? left : button.width() - right;
        EXPECT_GT(leading, trailing) << direction;
        EXPECT_GE(trailing, buttonTextMargin) << direction;
    }
}
