#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

#include "Onboarding/OnboardingContext.h"
#include "Onboarding/OnboardingView.h"

namespace kestrivalon {


// The first-run onboarding's window and the one report of its end. The window is built on the
// first `show()`; however the onboarding ends (its "Skip setup" or "Done", or the window's close
// button), `onFinish` runs once, the window closes and goes, and a later `show()` builds a new
// one. The controller itself is released by its owner once it has reported. Main thread only.
class OnboardingWindowController final : public QObject {
    Q_OBJECT

public:
    OnboardingWindowController(OnboardingContext context, std::function<void(bool openAppNext)> onFinish,
        QObject* parent = nullptr);
    ~OnboardingWindowController() override;

    OnboardingWindowController(const OnboardingWindowController&) = delete;
    OnboardingWindowController& operator=(const OnboardingWindowController&) = delete;

    // Builds the window when there is none, then brings it to the front and gives it the focus;
    // a window already shown keeps its step.
    void show();
    // The window while the onboarding runs; empty once it has ended.
    OnboardingView* window() const { return m_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OnboardingView* makeWindow();
    // The view's end: the window goes without reaching the close handler, then the report.
    void finish(bool openAppNext);
    // The window's close button.
    void windowWillClose();

    OnboardingContext m_context;
    std::function<void(bool)> m_onFinish;
    QPointer<OnboardingView> m_window;
};

} // namespace kestrivalon
