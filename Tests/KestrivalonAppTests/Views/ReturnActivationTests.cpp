#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "TestSupport/ActiveWindow.h"
#include "Views/ReturnActivation.h"

using namespace kestrivalon;

namespace {

// A window with the controls Return meets, which counts the keys that pass them by.
class KeyWindow : public QWidget {
public:
    KeyWindow()
    {
        ReturnActivation::install();
        auto* layout = new QVBoxLayout(this);
        for (QWidget* control : std::initializer_list<QWidget*>{button, toggle, combo, field}) {
            layout->addWidget(control);
        }
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
    }

    QPushButton* button = new QPushButton(QStringLiteral("Reset"));
    QCheckBox* toggle = new QCheckBox(QStringLiteral("Excused days"));
    QComboBox* combo = new QComboBox;
    QLineEdit* field = new QLineEdit;
    int passedBy = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        passedBy += event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 1 : 0;
        QWidget::keyPressEvent(event);
    }
};

} // namespace

// Return and Enter (of the main keys or the keypad) press a focused button or switch once and stop
// there; a modifier, a text field, or a disabled control lets the key pass to the window.
TEST(ReturnActivationTest, ReturnPressesTheFocusedButtonAndNothingElse)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool pressed;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"Enter", Qt::Key_Enter, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
    };
    for (const Case& test : cases) {
        KeyWindow window;
        showInActiveWindow(window, {300, 200});
        QSignalSpy clicks(window.button, &QAbstractButton::clicked);
        window.button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.button, test.key, test.modifiers);
        EXPECT_EQ(clicks.size(), test.pressed ? 1 : 0) << test.name;
        EXPECT_EQ(window.passedBy, test.pressed ? 0 : 1) << test.name;

        window.toggle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.toggle, test.key, test.modifiers);
        EXPECT_EQ(window.toggle->isChecked(), test.pressed) << test.name;
    }
}

TEST(ReturnActivationTest, TextFieldsAndDisabledButtonsKeepReturnAndHoldingTheKeyPressesOnce)
{
    KeyWindow window;
    showInActiveWindow(window, {300, 200});
    QSignalSpy submitted(window.field, &QLineEdit::returnPressed);
    window.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.field, Qt::Key_Return);
    EXPECT_EQ(submitted.size(), 1);

    QSignalSpy clicks(window.button, &QAbstractButton::clicked);
    window.button->setFocus(Qt::TabFocusReason);
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(window.button, &first);
    QApplication::sendEvent(window.button, &repeat);
    QApplication::sendEvent(window.button, &repeat);
    EXPECT_EQ(clicks.size(), 1);

    window.button->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 1);
}

// The focused control takes Return before a shortcut of its window; Space stays the button's own
// key, and a page that gives Space a job of its own keeps it.
TEST(ReturnActivationTest, TheFocusedControlWinsOverAReturnShortcutAndSpaceIsLeftAlone)
{
    KeyWindow window;
    auto* returnShortcut = new QShortcut(QKeySequence(Qt::Key_Return), &window);
    auto* spaceShortcut = new QShortcut(QKeySequence(Qt::Key_Space), &window);
    QSignalSpy returnFired(returnShortcut, &QShortcut::activated);
    QSignalSpy spaceFired(spaceShortcut, &QShortcut::activated);
    showInActiveWindow(window, {300, 200});
    QSignalSpy clicks(window.button, &QAbstractButton::clicked);
    window.button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.button, Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(returnFired.size(), 0);
    QTest::keyClick(window.button, Qt::Key_Space);
    EXPECT_EQ(spaceFired.size(), 1);
    EXPECT_EQ(clicks.size(), 1);

    window.field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.field, Qt::Key_Return);
    EXPECT_EQ(returnFired.size(), 1) << "a field that does not take Return leaves it to the window";
}

// A closed drop-down list opens on Return, as it does on a click.
TEST(ReturnActivationTest, ReturnOpensAFocusedDropDown)
{
    KeyWindow window;
    showInActiveWindow(window, {300, 200});
    window.combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.combo, Qt::Key_Return);
    ASSERT_NE(window.combo->view(), nullptr);
    EXPECT_TRUE(window.combo->view()->isVisible());
    EXPECT_EQ(window.combo->currentIndex(), 0);
    EXPECT_EQ(window.passedBy, 0);
    window.combo->hidePopup();
}
