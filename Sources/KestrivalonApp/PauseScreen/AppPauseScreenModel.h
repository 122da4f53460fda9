#pragma once

#include "PauseScreen/PauseScreenModel.h"

namespace kestrivalon {

class AppModel;

// The pause screen's link to the application model: its reads, its requests and its answers
// passed straight through.
class AppPauseScreenModel final : public PauseScreenModel {
    Q_OBJECT

public:
    explicit AppPauseScreenModel(AppModel& model, QObject* parent = nullptr);

    const AppSettings& settings() const override;
    QString timeText(Date date) const override;
    bool isRamadanCountdownRunning() const override;
    Window pauseScreenWindow(const Reminder& reminder) const override;
    bool notchShowsAlert(const std::string& reminderId) const override;

    void goingToPray(const Reminder& reminder) override;
    void prayingLate(const PrayerEvent& event) override;
    void markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event) override;
    void snooze(std::optional<std::int64_t> minutes) override;
    void stopAlert() override;
    void openTasbih() override;

private:
    AppModel& m_model;
};

} // namespace kestrivalon
