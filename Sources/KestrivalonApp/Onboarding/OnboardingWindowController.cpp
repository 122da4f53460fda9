#include "Onboarding/OnboardingWindowController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "Design/AppIcon.h"
#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Onboarding/OnboardingView.h"
#include "System/WindowForward.h"

namespace kestrivalon {

OnboardingWindowController::OnboardingWindowController(
    OnboardingContext context, std::function<void(bool openAppNext)> onFinish, QObject* parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_onFinish(std::move(onFinish))
{
}

OnboardingWindowController::~OnboardingWindowController()
{
    // The filter goes first: a widget being destroyed is no OnboardingView any more, and looking at it
    // as one from the filter is undefined.
    if (OnboardingView* window = m_window.data()) {
        window->removeEventFilter(this);
        delete window;
    }
}

void OnboardingWindowController::show()
{
    if (!m_window) {
        m_window = makeWindow();
    }
    bringForward(*m_window);
}

OnboardingView* OnboardingWindowController::makeWindow()
{
    // The view holds the controller weakly: a report after the controller went does nothing.
    auto* window = new OnboardingView(m_context, [self = QPointer(this)](bool openAppNext) {
        if (self) {
            self->finish(openAppNext);
        }
    });
    // Titled and closable only: no minimise button, not resizable.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    window->setWindowIcon(AppIcon::icon());
    window->setWindowTitle(QCoreApplication::translate("OnboardingView", "Welcome to Kestrivalon"));
    // Closing only hides the window; it goes when the onboarding ends.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The accent tints the standard controls (selection, focus, checked states).
    QPalette palette = window->palette();
    palette.setColor(QPalette::Highlight, Ink::accent.color(appearanceOf(palette)));
    window->setPalette(palette);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->installEventFilter(this);
    return window;
}

bool OnboardingWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.data() && event->type() == QEvent::Close) {
        windowWillClose();
    }
    return QObject::eventFilter(watched, event);
}

void OnboardingWindowController::windowWillClose()
{
    if (!m_window) {
        return;
    }
    OnboardingView* window = m_window;
    m_window = nullptr;
    window->removeEventFilter(this);
    // The close is under way inside the window's own event handling: it goes afterwards.
    window->deleteLater();
    m_onFinish(false);
}

void OnboardingWindowController::finish(bool openAppNext)
{
    if (!m_window) {
        return;
    }
    OnboardingView* window = m_window;
    m_window = nullptr;
    // Closing it now must not report a second time.
    window->removeEventFilter(this);
    window->close();
    // The report comes from a button inside the window: it goes once that click is over.
    window->deleteLater();
    m_onFinish(openAppNext);
}

} // namespace kestrivalon
