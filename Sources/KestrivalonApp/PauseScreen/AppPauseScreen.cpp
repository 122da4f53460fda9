#include "PauseScreen/AppPauseScreen.h"

#include "PauseScreen/AppPauseScreenModel.h"

namespace kestrivalon {

AppPauseScreen::AppPauseScreen(AppModel& model, PauseScreenController::Services services, QObject* parent)
    : QObject(parent)
    , m_link(std::make_unique<AppPauseScreenModel>(model))
    , m_controller(std::make_unique<PauseScreenController>(*m_link, std::move(services)))
{
}

AppPauseScreen::~AppPauseScreen() = default;

void AppPauseScreen::show(const Reminder& reminder, bool isPreview)
{
    m_controller->show(reminder, isPreview);
}

} // namespace kestrivalon
