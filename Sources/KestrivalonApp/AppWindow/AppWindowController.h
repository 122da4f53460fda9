#pragma once

#include <functional>
#include <string_view>

#include <QObject>
#include <QPointer>
#include <QString>

#include "Model/AppSection.h"

class QTimer;
class QWidget;

namespace kestrivalon {

class AppModel;
class AppWindowView;
class UserDefaults;

// Owns the app window: built on the first `show()`, hidden (never destroyed) when closed, and
// kept until the process ends; closing it leaves the application running. Its frame is kept in
// the user defaults, so a later run opens it where the user left it.
class AppWindowController : public QObject {
    Q_OBJECT

public:
    // The user-defaults key of the window's saved frame.
    static constexpr std::string_view frameKey = "KestrivalonAppWindow";
    static constexpr int minimumWidth = 1000;
    static constexpr int minimumHeight = 600;
    static constexpr int defaultWidth = 1220;
    static constexpr int defaultHeight = 760;

    // `reduceMotion` is the desktop's reduce-motion answer, handed to the window's pages.
    AppWindowController(AppModel& model, UserDefaults& defaults, std::function<bool()> reduceMotion = {},
        QObject* parent = nullptr);
    ~AppWindowController() override;

    // Builds the window the first time, then brings it to the front and makes it active.
    void show();

    // The window's title for a section: the section's title, then the program's name, so that
    // the window list and the title bar still say which program it is.
    static QString windowTitle(AppSection section);

    // None until the first `show()`.
    QWidget* window() const { return m_window; }
    AppWindowView* view() const { return m_view; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeWindow();
    void saveFrame();
    void restoreFrame();

    AppModel& m_model;
    UserDefaults& m_defaults;
    std::function<bool()> m_reduceMotion;
    QPointer<QWidget> m_window;
    AppWindowView* m_view = nullptr;
    QTimer* m_saveTimer = nullptr;
};

} // namespace kestrivalon
