#include "Onboarding/ApplicationOnboarding.h"

#include "Onboarding/OnboardingWindowController.h"

namespace kestrivalon {

ApplicationOnboarding::ApplicationOnboarding(AppModel& model, LocationService& locationService,
    std::function<bool()> reduceMotion, std::function<void(bool openAppNext)> finished)
    : m_context{.model = model,
          .locationService = locationService,
          .reduceMotion = std::move(reduceMotion)}
    , m_finished(std::move(finished))
{
}

ApplicationOnboarding::~ApplicationOnboarding() = default;

void ApplicationOnboarding::show()
{
    if (!m_controller) {
        m_controller = std::make_unique<OnboardingWindowController>(
            m_context, [this](bool openAppNext) { ended(openAppNext); });
    }
    m_controller->show();
}

void ApplicationOnboarding::ended(bool openAppNext)
{
    // The report comes from inside the controller: it goes once that call has returned.
    if (m_controller) {
        m_controller.release()->deleteLater();
    }
    if (m_finished) {
        m_finished(openAppNext);
    }
}

} // namespace kestrivalon
