#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "PauseScreen/PauseScreenController.h"

namespace kestrivalon {

class AppModel;
class AppPauseScreenModel;
struct AppServices;

// The application's pause screen: the controller on the application model. The start-up makes
// one (`opener` does it in one step) and sends the model's `pauseScreenRequested` to `show`.
class AppPauseScreen : public QObject {
    Q_OBJECT

public:
    AppPauseScreen(AppModel& model, PauseScreenController::Services services, QObject* parent = nullptr);
    ~AppPauseScreen() override;

    void show(const Reminder& reminder, bool isPreview);

    // Makes the pause screen on the model and the platform's services, owned by `owner`, and
    // gives the call that shows it (nothing once the owner is gone).
    static std::function<void(const Reminder&, bool)> opener(
        AppModel& model, const AppServices& services, QObject* owner);
    PauseScreenController& controller() const { return *m_controller; }

private:
    std::unique_ptr<AppPauseScreenModel> m_link;
    std::unique_ptr<PauseScreenController> m_controller;
};

} // namespace kestrivalon
