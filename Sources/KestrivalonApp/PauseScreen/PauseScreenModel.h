#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "Prayer/PrayerEvent.h"
#include "Reminders/Reminder.h"
#include "Support/Date.h"

namespace kestrivalon {

struct AppSettings;

// What the pause screen reads of the application model and the answers it gives it: the one
// link between the screen and the model, so the controller and its views run in tests on a
// recording stand-in. Main thread.
class PauseScreenModel : public QObject {
    Q_OBJECT

public:
    // The prayer a pause screen is about, and when its time ends.
    struct Window {
        PrayerEvent event;
        std::optional<Date> endsAt;

        friend bool operator==(const Window&, const Window&) = default;
    };

    virtual const AppSettings& settings() const = 0;
    // A time of day in the location's zone and the current locale.
    virtual QString timeText(Date date) const = 0;
    // Whether Ramadan's countdown runs (Maghrib is then the iftar).
    virtual bool isRamadanCountdownRunning() const = 0;
    virtual Window pauseScreenWindow(const Reminder& reminder) const = 0;
    // Whether the notch shows the alert of the reminder with this identifier.
    virtual bool notchShowsAlert(const std::string& reminderId) const = 0;

    // The answers.
    virtual void goingToPray(const Reminder& reminder) = 0;
    virtual void prayingLate(const PrayerEvent& event) = 0;
    virtual void markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event) = 0;
    // The notch alert again after `minutes`, or the settings' snooze minutes.
    virtual void snooze(std::optional<std::int64_t> minutes) = 0;
    virtual void stopAlert() = 0;
    virtual void openTasbih() = 0;

Q_SIGNALS:
    void settingsChanged();
    void notchStateChanged();

protected:
    explicit PauseScreenModel(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace kestrivalon
