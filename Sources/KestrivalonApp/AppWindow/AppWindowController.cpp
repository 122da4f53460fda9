/*
 * Builds the window on demand and keeps its frame in the user defaults. `show` creates it through
 * `makeWindow`, which restores the stored frame before the event filter is installed. After that,
 * moves and resizes restart a single-shot timer, and the timer, a close and the destructor all end
 * in `saveFrame`. The window has no parent, so the controller deletes it itself.
 */
#include "AppWindow/AppWindowController.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "Design/AccessibleRole.h"
#include "AppWindow/AppSectionInfo.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/AppWindowView.h"
#include "Settings/UserDefaults.h"
#include "System/WindowForward.h"

namespace kestrivalon {

namespace {

// Moves and resizes come in bursts while the user drags; the frame is written once they rest.
constexpr int frameSaveDelayMilliseconds = 500;

// The app window is always light, whatever the desktop's appearance.
QPalette lightPalette()
{
    QPalette palette = QGuiApplication::palette();
    const QColor background = AppTheme::window.color(Appearance::light);
    const QColor text = AppTheme::text.color(Appearance::light);
    // Only the active and inactive groups are overridden; disabled controls keep the colours of
    // the application's palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Button, QColor(0xF6, 0xF6, 0xF6));
        palette.setColor(group, QPalette::Highlight, AppTheme::accent.color(Appearance::light));
        palette.setColor(group, QPalette::Link, AppTheme::accent.color(Appearance::light));
    }
    return palette;
}

} // namespace

AppWindowController::AppWindowController(
    AppModel& model, UserDefaults& defaults, std::function<bool()> reduceMotion, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_defaults(defaults)
    , m_reduceMotion(std::move(reduceMotion))
{
}

AppWindowController::~AppWindowController()
{
    // Saving comes first because it needs the living window. It also catches a move whose save was
    // still waiting: the timer is the window's child and goes with it.
    if (m_window) {
        saveFrame();
        delete m_window;
    }
}

void AppWindowController::show()
{
    if (!m_window) {
        m_window = makeWindow();
    }
    bringForward(*m_window);
}

QWidget* AppWindowController::makeWindow()
{
    auto* window = new QWidget(nullptr, Qt::Window);
    // A screen reader finds a window (a frame with its title), not a plain area.
    setAccessibleRole(window, QAccessible::Window, AccessibleParts::container);
    window->setPalette(lightPalette());
    window->setMinimumSize(minimumWidth, minimumHeight);
    // Closing only hides the window; the controller keeps it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Qt may quit the application when the last window carrying this attribute closes, so it is
    // taken off here.
    window->setAttribute(Qt::WA_QuitOnClose, false);

    m_view = new AppWindowView(m_model, m_reduceMotion);
    // The view starts on a section without emitting `selectionChanged`, so the first title is set
    // directly.
    window->setWindowTitle(windowTitle(m_view->selection()));
    connect(m_view, &AppWindowView::selectionChanged, window,
        [window](AppSection section) { window->setWindowTitle(windowTitle(section)); });
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_saveTimer = new QTimer(window);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(frameSaveDelayMilliseconds);
    connect(m_saveTimer, &QTimer::timeout, this, &AppWindowController::saveFrame);

    // `restoreFrame` works through `m_window`, so the pointer is set before it; the filter comes
    // last, so that restoring isn't taken for a change to save.
    m_window = window;
    restoreFrame();
    window->installEventFilter(this);
    return window;
}

QString AppWindowController::windowTitle(AppSection section)
{
    return sectionTitle(section) + QStringLiteral(" \u2014 Kestrivalon");
}

void AppWindowController::restoreFrame()
{
    if (const auto frame = m_defaults.data(frameKey); frame && m_window->restoreGeometry(*frame)) {
        return;
    }
    // Reached when no frame is stored or Qt rejects the stored bytes. On an available area of 1920
    // by 1040 from the origin, an undecorated 1220 by 760 window lands at (350, 140).
    m_window->resize(defaultWidth, defaultHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
}

void AppWindowController::saveFrame()
{
    if (!m_window) {
        return;
    }
    const QByteArray frame = m_window->saveGeometry();
    // An unchanged frame isn't written again, so closing right after a timed save costs no second
    // write.
    if (m_defaults.data(frameKey) != frame) {
        m_defaults.set(frame, frameKey);
    }
}

bool AppWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (m_window && watched == m_window) {
        const auto* window = static_cast<const QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // A hidden window's changes don't count. Starting a running timer restarts it, so the
            // save waits for 500 ms without a move or resize.
            if (window->isVisible()) {
                m_saveTimer->start();
            }
            break;
        case QEvent::Close:
            // The frame is written now, so a pending timed save has nothing left to do.
            m_saveTimer->stop();
            saveFrame();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrivalon
