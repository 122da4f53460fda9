#pragma once

#include <memory>

#include <QObject>

#include "PauseScreen/PauseScreenController.h"

namespace kestrivalon {

class AppModel;

// The application's pause screen: the controller on the application model. The program's
// windows make one and send the model's `pauseScreenRequested` to `show`.
class AppPauseScreen : public QObject {
    Q_OBJECT

public:
    AppPauseScreen(AppModel& model, PauseScreenController::Services services, QObject* parent = nullptr);
    ~AppPauseScreen() override;

    void show(const Reminder& reminder, bool isPreview);

    PauseScreenController& controller() const { return *m_controller; }

private:
    std::unique_ptr<PauseScreenController> m_controller;
};

} // namespace kestrivalon
