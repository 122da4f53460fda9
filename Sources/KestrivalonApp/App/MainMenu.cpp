/*
 * Builds three menus of commands and lends their shortcuts to the application's windows. The
 * constructor makes the rows and ties each to its action; `installOn` then adds those same rows to
 * a window, so one QAction serves every window and the keys last as long as the menus. The edit
 * rows look for their target when triggered, not when built.
 */
#include "App/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace kestrivalon {

// Only a right-to-left row gets its shortcut written into the text, after the tab where QMenu
// begins its shortcut column. The left-to-right marks (U+200E) on both sides keep "Ctrl+," in that
// order; without them the trailing comma could jump to the other side.
QString menuRowText(const QString& title, const QKeySequence& key, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft || key.isEmpty()) {
        return title;
    }
    const QString mark(QChar(0x200E));
    return title + QLatin1Char('\t') + mark + key.toString(QKeySequence::NativeText) + mark;
}

namespace {

// The menu owns the row. `action` must not be empty, since triggering the row calls it unchecked.
QAction* addRow(QMenu& menu, const QString& title, const QKeySequence& key, std::function<void()> action)
{
    QAction* row = menu.addAction(title);
    row->setShortcut(key);
    QObject::connect(row, &QAction::triggered, &menu, [action = std::move(action)] { action(); });
    return row;
}

// The edit commands go to whatever has the keyboard focus, when it has the command; a text field
// takes its own keys first, so these reach only widgets that offer the command without the key.
void sendToFocus(const char* command)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        return;
    }
    // The lookup needs the full signature, such as "undo()", while `invokeMethod` takes the bare
    // name. A focused widget without the command is left alone.
    const QByteArray signature = QByteArray(command) + "()";
    if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0) {
        QMetaObject::invokeMethod(focus, command);
    }
}

} // namespace

MainMenu::MainMenu(Handlers handlers, QAction* updatesItem)
    : m_application(std::make_unique<QMenu>(QStringLiteral("Kestrivalon")))
    , m_edit(std::make_unique<QMenu>(QCoreApplication::translate("kestrivalon::AppDelegate", "Edit", "Menu name")))
    , m_window(std::make_unique<QMenu>(QCoreApplication::translate("kestrivalon::AppDelegate", "Window", "Menu name")))
{
    QMenu& application = *m_application;
    addRow(application, QCoreApplication::translate("kestrivalon::AppDelegate", "Open Kestrivalon"),
        QKeySequence(Qt::CTRL | Qt::Key_O), std::move(handlers.openApp));
    addRow(application, QCoreApplication::translate("kestrivalon::AppDelegate", "Settings…"),
        QKeySequence(Qt::CTRL | Qt::Key_Comma), std::move(handlers.openSettings));
    // Adding an action to a menu does not pass ownership, so the parent is set to have the row
    // deleted with the menu.
    updatesItem->setParent(&application);
    QObject::connect(updatesItem, &QAction::triggered, &application,
        [check = std::move(handlers.checkForUpdates)] { check(); });
    application.addAction(updatesItem);
    application.addSeparator();
    addRow(application, QCoreApplication::translate("kestrivalon::AppDelegate", "Quit Kestrivalon"),
        QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QCoreApplication::quit(); });

    // The edit rows keep their English titles, as the menu they come from does.
    QMenu& edit = *m_edit;
    addRow(edit, QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [] { sendToFocus("undo"); });
    addRow(edit, QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [] { sendToFocus("redo"); });
    edit.addSeparator();
    addRow(edit, QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), [] { sendToFocus("cut"); });
    addRow(edit, QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [] { sendToFocus("copy"); });
    addRow(edit, QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [] { sendToFocus("paste"); });
    addRow(edit, QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), [] { sendToFocus("selectAll"); });

    addRow(*m_window, QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), [] {
        // Null while none of the application's windows is active; the key then does nothing.
        if (QWidget* window = QApplication::activeWindow()) {
            window->close();
        }
    });

    m_menus = {m_application.get(), m_edit.get(), m_window.get()};
}

MainMenu::~MainMenu() = default;

void MainMenu::installOn(QWidget* window) const
{
    for (const QMenu* menu : m_menus) {
        for (QAction* row : menu->actions()) {
            // Passes over the separators and the updates row, which have no key. Installing on the
            // same window again leaves each row there once.
            if (!row->shortcut().isEmpty()) {
                window->addAction(row);
            }
        }
    }
}

} // namespace kestrivalon
