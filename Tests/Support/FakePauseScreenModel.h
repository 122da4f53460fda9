#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "Model/AppSettings.h"
#include "PauseScreen/PauseScreenModel.h"

namespace kestrivalon {

// A model for the pause screen that records every answer by name and answers its reads from
// plain fields. The notch shows the alert of `notchAlertId` (none: no alert); `setNotchAlert`
// changes it as the model would, with the change signal.
class FakePauseScreenModel final : public PauseScreenModel {
public:
    const AppSettings& settings() const override { return appSettings; }
    QString timeText(Date date) const override
    {
        const auto minutes = static_cast<long long>(date.timeIntervalSinceReferenceDate() / 60) % (24 * 60);
        return QStringLiteral("%1:%2")
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    bool isRamadanCountdownRunning() const override { return ramadan; }
    Window pauseScreenWindow(const Reminder& reminder) const override
    {
        return window.value_or(Window{reminder.event(), endsAt});
    }
    bool notchShowsAlert(const std::string& reminderId) const override { return notchAlertId == reminderId; }

    void goingToPray(const Reminder& reminder) override { calls.push_back("goingToPray " + reminder.id); }
    void prayingLate(const PrayerEvent& event) override
    {
        calls.push_back("prayingLate " + std::string(rawValue(event.prayer)));
    }
    void markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event) override
    {
        calls.push_back("markPrayed " + reminder.id + (event ? " with event" : ""));
    }
    void snooze(std::optional<std::int64_t> minutes) override
    {
        calls.push_back("snooze " + (minutes ? std::to_string(*minutes) : std::string("default")));
    }
    void stopAlert() override { calls.push_back("stopAlert"); }
    void openTasbih() override { calls.push_back("openTasbih"); }

    void setNotchAlert(std::optional<std::string> id)
    {
        notchAlertId = std::move(id);
        Q_EMIT notchStateChanged();
    }
    void setSettings(const AppSettings& settings)
    {
        appSettings = settings;
        Q_EMIT settingsChanged();
    }

    AppSettings appSettings;
    bool ramadan = false;
    std::optional<Date> endsAt;
    std::optional<Window> window;
    std::optional<std::string> notchAlertId;
    std::vector<std::string> calls;
};

} // namespace kestrivalon
