/*
 * Owns the pause screen's controller, built on the application model, and hands each request to
 * show a reminder on to it unchanged.
 */
#include "PauseScreen/AppPauseScreen.h"

namespace kestrivalon {

AppPauseScreen::AppPauseScreen(AppModel& model, PauseScreenController::Services services, QObject* parent)
    : QObject(parent)
    , m_controller(std::make_unique<PauseScreenController>(model, std::move(services)))
{
}

AppPauseScreen::~AppPauseScreen() = default;

void AppPauseScreen::show(const Reminder& reminder, bool isPreview)
{
    m_controller->show(reminder, isPreview);
}

} // namespace kestrivalon
