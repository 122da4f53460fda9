#pragma once

#include <string_view>

#include <QObject>
#include <QPointer>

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

    AppWindowController(AppModel& model, UserDefaults& defaults, QObject* parent = nullptr);
    ~AppWindowController() override;

    // Builds the window the first time, then brings it to the front and makes it active.
    void show();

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
    QPointer<QWidget> m_window;
    AppWindowView* m_view = nullptr;
    QTimer* m_saveTimer = nullptr;
};

} // namespace kestrivalon
