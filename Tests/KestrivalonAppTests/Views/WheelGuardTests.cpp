#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

#include "SettingsWindow/SettingsView.h"
#include "SettingsWindow/SettingsWindowController.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/SettingsHarness.h"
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

std::vector<QWidget*> valueControls(QWidget* window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (WheelGuard::holdsValue(widget) && widget->isVisibleTo(window) && widget->isEnabled()) {
            controls.push_back(widget);
        }
    }
    return controls;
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

} // namespace

// Every value control of every pane: the wheel scrolls the pane and changes nothing while the
// control lacks the focus; once the user has focused a drop-down list, the wheel picks in it.
TEST(WheelGuardTest, TheWheelScrollsPastEveryValueControlOfTheSettingsAndChangesNothing)
{
    SettingsHarness harness;
    harness.make();
    SettingsWindowController controller(harness.context());
    controller.show();
    SettingsView* window = controller.window();
    const AppSettings before = harness.settings();
    int controlsTried = 0;
    int scrolled = 0;
    for (const SettingsPane pane : allCases<SettingsPane>()) {
        window->select(pane);
        for (QWidget* control : valueControls(window)) {
            // Shown, the window may have given a control the focus; the wheel here is the
            // pointer's, over a control the user has not picked.
            control->clearFocus();
            ASSERT_FALSE(control->hasFocus());
            ++controlsTried;
            const int scrollBefore = scrollPosition(control);
            const int index = qobject_cast<QComboBox*>(control) ? qobject_cast<QComboBox*>(control)->currentIndex() : -1;
            turnWheel(control, -1);
            scrolled += scrollPosition(control) != scrollBefore ? 1 : 0;
            turnWheel(control, 1);
            if (auto* combo = qobject_cast<QComboBox*>(control)) {
                EXPECT_EQ(combo->currentIndex(), index) << rawValue(pane) << " " << combo->accessibleName().toStdString();
            }
            EXPECT_EQ(harness.writes, 0) << rawValue(pane) << " " << control->metaObject()->className() << " "
                                         << control->accessibleName().toStdString();
            EXPECT_NE(control->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << control->metaObject()->className();
        }
    }
    EXPECT_GT(controlsTried, 20);
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(harness.settings(), before);

    // With the focus, a drop-down list takes the wheel as a choice.
    window->select(SettingsPane::calculation);
    QApplication::setActiveWindow(window);
    std::vector<QWidget*> controls = valueControls(window);
    auto found = std::find_if(controls.begin(), controls.end(),
        [](QWidget* widget) { return qobject_cast<QComboBox*>(widget) != nullptr; });
    ASSERT_NE(found, controls.end());
    auto* combo = qobject_cast<QComboBox*>(*found);
    combo->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    const int index = combo->currentIndex();
    // Towards the end of the list: its first rows may be headings, which the wheel skips.
    turnWheel(combo, index + 1 < combo->count() ? -1 : 1);
    EXPECT_NE(combo->currentIndex(), index);
}
