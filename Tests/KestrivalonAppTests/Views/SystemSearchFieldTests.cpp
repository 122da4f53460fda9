/*
 * Drives a search field with simulated keys, clicks and setter calls, and watches its signals,
 * text, focus and font. User edits and text set by the program are kept apart: the first kind is
 * expected to emit textEdited, the second is not. Focus requests are numbers that act when they
 * change, and the focus moves later from the event loop, so those tests wait before they look.
 * They also need an active window, as hasFocus() is false without one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "TestSupport/QtPrinters.h"
#include "Views/SystemSearchField.h"

using namespace kestrivalon;

TEST(SystemSearchFieldTest, ReportsEveryEditAtOnceIncludingTheLastCharacterDeleted)
{
    SystemSearchField field;
    QSignalSpy edits(&field, &QLineEdit::textEdited);
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QStringList texts;
    for (const auto& edit : edits) {
        texts << edit.at(0).toString();
    }
    // Two keys typed and two deleted give four signals; the last one carries the empty text, so a
    // listener learns that the search was cleared.
    EXPECT_EQ(texts, (QStringList{"a", "ab", "a", ""}));
}

TEST(SystemSearchFieldTest, ClearButtonAndEscapeEmptyTheFieldAsAnEdit)
{
    SystemSearchField field;
    QSignalSpy edits(&field, &QLineEdit::textEdited);
    field.setSearchText(QStringLiteral("mak"));
    EXPECT_EQ(edits.count(), 0);
    // This is the object name Qt gives its built-in clear action. It is internal to Qt, so the
    // assertion stops the test if the name is not found.
    auto* clearAction = field.findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
    ASSERT_NE(clearAction, nullptr);
    QToolButton* clearButton = nullptr;
    for (auto* button : field.findChildren<QToolButton*>()) {
        // A line edit can hold several tool buttons, so the right one is found by its action and
        // not by its position.
        if (button->defaultAction() == clearAction) {
            clearButton = button;
        }
    }
    ASSERT_NE(clearButton, nullptr);
    clearButton->click();
    EXPECT_TRUE(field.text().isEmpty());
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toString(), "");

    field.setSearchText(QStringLiteral("mak"));
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_TRUE(field.text().isEmpty());
    // The count goes from 1 to 2: refilling the field added nothing and Escape added one edit.
    EXPECT_EQ(edits.count(), 2);
}

TEST(SystemSearchFieldTest, ReturnRunsTheSubmitActionOnceAndInsertsNothing)
{
    SystemSearchField field;
    QSignalSpy submitted(&field, &SystemSearchField::submitted);
    QSignalSpy returnPressed(&field, &QLineEdit::returnPressed);
    field.setSearchText(QStringLiteral("mak"));
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(submitted.count(), 1);
    // The inherited signal stays silent, so code connected to both signals does not run twice for
    // one key.
    EXPECT_EQ(returnPressed.count(), 0);
    EXPECT_EQ(field.text(), "mak");
    QTest::keyClick(&field, Qt::Key_Enter);
    EXPECT_EQ(submitted.count(), 2);
}

TEST(SystemSearchFieldTest, TextAndPromptFromOutside)
{
    SystemSearchField field;
    field.setSearchText(QStringLiteral("sao paulo"));
    field.setCursorPosition(3);
    // An equal text is not set again, so the cursor stays.
    field.setSearchText(QStringLiteral("sao paulo"));
    // Setting the text again would move the cursor to the end, position 9.
    EXPECT_EQ(field.cursorPosition(), 3);
    field.setSearchText(QString());
    EXPECT_TRUE(field.text().isEmpty());
    field.setPrompt(QStringLiteral("Search"));
    EXPECT_EQ(field.placeholderText(), "Search");
    EXPECT_TRUE(field.isClearButtonEnabled());
}

TEST(SystemSearchFieldTest, ARaisedFocusRequestMovesTheFocusIntoAShownField)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* field = new SystemSearchField(7, &window);
    other->move(0, 40);
    window.show();
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The value it started with is taken as acted on.
    field->setFocusRequest(7);
    // Gives a wrongly queued focus change time to run; checking at once would pass even if one
    // were pending.
    QTest::qWait(20);
    EXPECT_FALSE(field->hasFocus());

    field->setFocusRequest(8);
    EXPECT_FALSE(field->hasFocus()) << "the focus moves on the next turn of the event loop";
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
    field->setFocusRequest(9);
    QTest::qWait(20);
    EXPECT_TRUE(field->hasFocus());
}

TEST(SystemSearchFieldTest, AFocusRequestWithoutAWindowIsStoredAndNotRetried)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* field = new SystemSearchField(0, &window);
    field->setFocusRequest(1);
    QTest::qWait(20);
    // The number is stored though the window is still hidden, so showing the window later does not
    // count as a new request.
    EXPECT_EQ(field->focusRequest(), 1);
    window.show();
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::qWait(20);
    EXPECT_FALSE(field->hasFocus());
}

// The field becomes the focus of its own window; another window the user is in stays active.
TEST(SystemSearchFieldTest, AFocusRequestBehindAnotherWindowTakesNoKeysFromIt)
{
    QWidget behind;
    auto* field = new SystemSearchField(0, &behind);
    behind.show();
    QWidget front;
    front.show();
    QApplication::setActiveWindow(&front);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));

    field->setFocusRequest(1);
    QTest::qWait(20);
    EXPECT_TRUE(front.isActiveWindow());
    EXPECT_FALSE(behind.isActiveWindow());
    // focusWidget() names the child that gets the keys once its window is active. hasFocus() would
    // be false here, since the window stays behind.
    EXPECT_EQ(behind.focusWidget(), field);
}

TEST(SystemSearchFieldTest, TheFontFollowsTheControlSize)
{
    SystemSearchField regular;
    SystemSearchField small;
    SystemSearchField large;
    small.setControlSize(SystemSearchField::ControlSize::small);
    large.setControlSize(SystemSearchField::ControlSize::extraLarge);
    // The untouched field gives the middle size. pointSizeF() is -1 for a font sized in pixels, so
    // these comparisons rely on sizes in points.
    EXPECT_LT(small.font().pointSizeF(), regular.font().pointSizeF());
    EXPECT_GT(large.font().pointSizeF(), regular.font().pointSizeF());
    EXPECT_EQ(large.controlSize(), SystemSearchField::ControlSize::extraLarge);
}
