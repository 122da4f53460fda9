#include "PauseScreen/AppPauseScreen.h"

#include <QPointer>

#include "Model/AppServices.h"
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

std::function<void(const Reminder&, bool)> AppPauseScreen::opener(
    AppModel& model, const AppServices& services, QObject* owner)
{
    const QPointer<AppPauseScreen> screen = new AppPauseScreen(model,
        {.clock = services.clock, .scheduler = services.scheduler, .fullScreen = services.fullScreenDetector,
            .hotKeys = &services.hotKeys, .reduceMotion = {}},
        owner);
    return [screen](const Reminder& reminder, bool isPreview) {
        if (screen) {
            screen->show(reminder, isPreview);
        }
    };
}

} // namespace kestrivalon
