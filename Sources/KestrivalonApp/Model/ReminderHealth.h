#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "Location/Location.h"
#include "Model/AppSettings.h"
#include "Reminders/ReminderSettings.h"
#include "System/AudioOutput.h"

namespace kestrivalon {

// One row of the reminders' health report: whether reminders will really reach the user.
struct ReminderCheck {
    enum class Level { ok, info, warning };
    // What the row's button does.
    enum class Fix { turnOnOpenAtLogin, openSoundSettings };

    // "reminders", "location", "login" or "sound".
    std::string id;
    Level level = Level::ok;
    QString title;
    QString detail;
    std::optional<Fix> fix;

    friend bool operator==(const ReminderCheck&, const ReminderCheck&) = default;
};

// The four checks, as pure functions of the settings and three facts about the machine that the
// settings pane gathers. Texts are in the interface language; any thread.
namespace ReminderHealth {

// The four, in the order reminders, location, login, sound. `audio` is the default output's
// state (nothing without one); opening at login is `loginEnabled` only when `loginAvailable`.
std::vector<ReminderCheck> checks(const AppSettings& settings, const std::optional<AudioOutput::State>& audio,
    bool loginAvailable, bool loginEnabled);

ReminderCheck remindersCheck(const ReminderSettings& reminders);
ReminderCheck locationCheck(const std::optional<Location>& location);
ReminderCheck openAtLoginCheck(bool available, bool enabled);
ReminderCheck soundCheck(const ReminderSettings& reminders, const std::optional<AudioOutput::State>& audio);

} // namespace ReminderHealth

} // namespace kestrivalon
