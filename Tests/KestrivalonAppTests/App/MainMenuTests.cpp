/*
 * Checks the window commands' menus: their titles, rows and keys, the callbacks behind them, and
 * how they act on a window. makeMenu() builds a MainMenu whose callbacks count into a Counts held
 * by the test, and rowsOf() and rowTitled() read the menus it made. The first test triggers rows
 * without any window; the second has to install the menu, show the window and focus a field first,
 * so that Select All and Close have something to act on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QWidget>

#include "App/MainMenu.h"
#include "TestSupport/QtPrinters.h"

using namespace kestrivalon;

namespace {

struct Row {
    QString title;
    QKeySequence key;
};

std::vector<Row> rowsOf(const QMenu& menu)
{
    std::vector<Row> rows;
    for (const QAction* action : menu.actions()) {
        rows.push_back({action->isSeparator() ? QStringLiteral("—") : action->text(), action->shortcut()});
    }
    return rows;
}

// Searches the menus in order for the whole text and gives null when no row has it.
QAction* rowTitled(const MainMenu& menu, const QString& title)
{
    for (const QMenu* submenu : menu.menus()) {
        for (QAction* row : submenu->actions()) {
            if (row->text() == title) {
                return row;
            }
        }
    }
    return nullptr;
}

struct Counts {
    int openApp = 0;
    int openSettings = 0;
    int checkForUpdates = 0;
};

// The callbacks keep a reference to `counts`, so it must be declared before the menu and outlive
// it.
MainMenu makeMenu(Counts& counts)
{
    return MainMenu(
        {
            .openApp = [&counts] { ++counts.openApp; },
            .openSettings = [&counts] { ++counts.openSettings; },
            .checkForUpdates = [&counts] { ++counts.checkForUpdates; },
        },
        new QAction(QStringLiteral("Check for Updates…")));
}

} // namespace

TEST(MainMenuTest, HoldsTheWindowCommandsWithTheirKeys)
{
    Counts counts;
    const MainMenu menu = makeMenu(counts);
    ASSERT_EQ(menu.menus().size(), 3);
    EXPECT_EQ(menu.menus()[0]->title(), "Kestrivalon");
    EXPECT_EQ(menu.menus()[1]->title(), "Edit");
    EXPECT_EQ(menu.menus()[2]->title(), "Window");

    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
    const std::vector<std::pair<QString, QKeySequence>> expected[] = {
        {{"Open Kestrivalon", ctrl(Qt::Key_O)}, {"Settings…", ctrl(Qt::Key_Comma)}, {"Check for Updates…", {}},
            {"—", {}}, {"Quit Kestrivalon", ctrl(Qt::Key_Q)}},
        {{"Undo", ctrl(Qt::Key_Z)}, {"Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, {"—", {}},
            {"Cut", ctrl(Qt::Key_X)}, {"Copy", ctrl(Qt::Key_C)}, {"Paste", ctrl(Qt::Key_V)},
            {"Select All", ctrl(Qt::Key_A)}},
        {{"Close", ctrl(Qt::Key_W)}},
    };
    for (int index = 0; index < 3; ++index) {
        const std::vector<Row> rows = rowsOf(*menu.menus()[index]);
        // An ASSERT, because the loop below indexes both lists with the same number.
        ASSERT_EQ(rows.size(), expected[index].size()) << index;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(rows[row].title, expected[index][row].first);
            EXPECT_EQ(rows[row].key, expected[index][row].second) << rows[row].title.toStdString();
        }
    }

    rowTitled(menu, "Open Kestrivalon")->trigger();
    rowTitled(menu, "Settings…")->trigger();
    rowTitled(menu, "Check for Updates…")->trigger();
    EXPECT_EQ(counts.openApp, 1);
    EXPECT_EQ(counts.openSettings, 1);
    EXPECT_EQ(counts.checkForUpdates, 1);
}

TEST(MainMenuTest, AWindowTakesTheKeyedRowsAndTheEditAndCloseRowsActOnIt)
{
    Counts counts;
    const MainMenu menu = makeMenu(counts);
    QWidget window;
    auto* field = new QLineEdit(QStringLiteral("Bismillah"), &window);
    (new QVBoxLayout(&window))->addWidget(field);
    menu.installOn(&window);
    // Three keyed rows in the first menu, six in Edit and one in Window make ten; separators have
    // no key either.
    EXPECT_EQ(window.actions().size(), 10) << "every row with a key; the updates row has none";

    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    // Clears any selection that came with the focus, so that the text selected below can only be
    // the row's doing.
    field->deselect();
    rowTitled(menu, "Select All")->trigger();
    EXPECT_EQ(field->selectedText(), "Bismillah") << "the row reached the focused field";

    rowTitled(menu, "Close")->trigger();
    EXPECT_FALSE(window.isVisible());
}
