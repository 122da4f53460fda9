#pragma once

#include <functional>
#include <memory>

#include "Onboarding/OnboardingContext.h"

namespace kestrivalon {

class OnboardingWindowController;

// The running application's onboarding: a controller made on the first request and kept while
// the onboarding runs (a request meanwhile brings its window forward), released when it ends,
// after which `finished` hears of the end once. The next request starts anew at the first step.
class ApplicationOnboarding {
public:
    ApplicationOnboarding(AppModel& model, LocationService& locationService, std::function<bool()> reduceMotion,
        std::function<void(bool openAppNext)> finished);
    ~ApplicationOnboarding();

    ApplicationOnboarding(const ApplicationOnboarding&) = delete;
    ApplicationOnboarding& operator=(const ApplicationOnboarding&) = delete;

    void show();
    // The controller while the onboarding runs.
    OnboardingWindowController* controller() const { return m_controller.get(); }

private:
    void ended(bool openAppNext);

    OnboardingContext m_context;
    std::function<void(bool)> m_finished;
    std::unique_ptr<OnboardingWindowController> m_controller;
};

} // namespace kestrivalon
