#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

#include "AppWindow/AppWindowController.h"
#include "AppWindow/AppWindowView.h"
#include "AppWindow/TrackerMarks.h"
#include "Onboarding/OnboardingView.h"
#include "SettingsWindow/SettingsView.h"
#include "SettingsWindow/SettingsWindowController.h"
#include "SettingsWindow/StepperControl.h"
#include "TestSupport/NotchFixtures.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"
#include "TestSupport/TodayFixtures.h"
#include "Views/WheelGuard.h"

using namespace kestrivalon;

namespace {

// One notch of a mouse wheel over the middle of the widget; down when `steps` is negative.
void turnWheel(QWidget* widget, int steps)
{
    const QPointF position = QRectF(widget->rect()).center();
    QWheelEvent wheel(position, widget->mapToGlobal(position), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// What the control shows, read alike for every kind of value control.
QString shownValue(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        return QString::number(combo->currentIndex()) + QLatin1Char(' ') + combo->currentText();
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        return QString::number(slider->value());
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        return spin->text();
    }
    if (auto* stepper = qobject_cast<StepperControl*>(control)) {
        return QString::number(stepper->value());
    }
    return {};
}

int scrollPosition(QWidget* control)
{
    for (QWidget* ancestor = control->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(ancestor)) {
            return area->verticalScrollBar()->value();
        }
    }
    return -1;
}

struct WheelWalk {
    int controlsTried = 0;
    int dropDowns = 0;
    int scrolled = 0;
};

// Turns the wheel down and up over every value control shown in the window, first as the pointer
// passes over a control the user has not touched, then over one that keeps the focus after a
// pick: neither time may the control's value change.
void wheelOverEvery(QWidget* window, const std::string& where, WheelWalk& walk)
{
    QApplication::setActiveWindow(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!WheelGuard::holdsValue(control) || !control->isVisibleTo(window) || !control->isEnabled()) {
            continue;
        }
        ++walk.controlsTried;
        walk.dropDowns += qobject_cast<QComboBox*>(control) != nullptr ? 1 : 0;
        for (const bool focused : {false, true}) {
            if (focused) {
                control->setFocus(Qt::MouseFocusReason);
            } else {
                control->clearFocus();
            }
            const QString before = shownValue(control);
            const int scrollBefore = scrollPosition(control);
            turnWheel(control, -1);
            walk.scrolled += scrollPosition(control) != scrollBefore ? 1 : 0;
            turnWheel(control, 1);
            turnWheel(control, 1);
            EXPECT_EQ(shownValue(control), before)
                << where << " " << control->metaObject()->className() << " "
                << control->accessibleName().toStdString() << (focused ? " focused" : "");
        }
        EXPECT_NE(control->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << control->metaObject()->className();
    }
}

} // namespace

// Every drop-down, slider and stepper of the settings window, the onboarding, Today's mark menus
// and the other pages: the wheel scrolls the page and never changes a value, focused or not.
TEST(WheelGuardTest, TheWheelNeverChangesAValueAnywhereAndScrollsThePage)
{
    WheelWalk walk;
    {
        SettingsHarness harness;
        harness.make();
        SettingsWindowController controller(harness.context());
        controller.show();
        SettingsView* window = controller.window();
        const AppSettings before = harness.settings();
        for (const SettingsPane pane : allCases<SettingsPane>()) {
            window->select(pane);
            wheelOverEvery(window, "settings " + std::string(rawValue(pane)), walk);
        }
        EXPECT_EQ(harness.writes, 0);
        EXPECT_EQ(harness.settings(), before);
    }
    {
        SettingsHarness harness(notchFixtures::at(14, 0), TimeZone::utc());
        AppModel& model = harness.make(modelFixtures::settingsAt(modelFixtures::london()));
        OnboardingContext context{.model = model, .locationService = harness.locationService};
        OnboardingView view(context, [](bool) {});
        view.show();
        for (int step = 0; step <= OnboardingView::lastStep; ++step) {
            view.goTo(step);
            wheelOverEvery(&view, "onboarding step " + std::to_string(step), walk);
        }
        EXPECT_EQ(harness.writes, 0);
    }
    {
        ModelHarness harness(todayFixtures::now);
        AppModel& model = todayFixtures::makeModel(harness, true, true);
        AppWindowController controller(model, harness.defaults);
        controller.show();
        const int marksBefore = static_cast<int>(controller.window()->findChildren<MarkPopUp*>().size());
        EXPECT_GE(marksBefore, 2) << "Today shows its mark menus";
        for (const AppSection section : allCases<AppSection>()) {
            controller.view()->setSelection(section);
            wheelOverEvery(controller.window(), "app window " + std::string(rawValue(section)), walk);
        }
    }
    EXPECT_GT(walk.controlsTried, 30);
    EXPECT_GT(walk.dropDowns, 15);
    EXPECT_GT(walk.scrolled, 0);
}
