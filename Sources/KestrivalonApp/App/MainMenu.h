#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>
#include <Qt>

class QAction;
class QKeySequence;
class QMenu;
class QWidget;

namespace kestrivalon {

// A menu row's text with its key written after a tab, as a menu shows it. Right to left, a key
// such as "Ctrl+," would be reordered by the paragraph's direction into "+Ctrl,"; held between
// left-to-right marks it reads as written. Left to right the menu writes the key itself.
QString menuRowText(const QString& title, const QKeySequence& key, Qt::LayoutDirection direction);

// The application's menu of window commands and their keys: Kestrivalon (open the app window,
// settings, check for updates, quit), Edit (undo to select all, for the focused field) and Window
// (close). Linux desktops have no menu bar shared by an application's windows, so each window of
// the application takes these actions over with `installOn`, and their keys work while it is the
// active window. Ctrl stands for the command key.
class MainMenu {
public:
    struct Handlers {
        std::function<void()> openApp;
        std::function<void()> openSettings;
        std::function<void()> checkForUpdates;
    };

    // `updatesItem` is the "Check for Updates…" row, made by its owner; the menu takes it over.
    // The row is never refreshed: it keeps the visibility it was given and stays enabled.
    MainMenu(Handlers handlers, QAction* updatesItem);
    ~MainMenu();

    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // The three submenus in order: Kestrivalon, Edit, Window.
    const QList<QMenu*>& menus() const { return m_menus; }

    // Gives the window every row with a key, so the keys work while the window is active.
    void installOn(QWidget* window) const;

private:
    QList<QMenu*> m_menus;
    std::unique_ptr<QMenu> m_application;
    std::unique_ptr<QMenu> m_edit;
    std::unique_ptr<QMenu> m_window;
};

} // namespace kestrivalon
