#include "Model/ReminderHealth.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace kestrivalon::ReminderHealth {

namespace {

// Below this the output counts as muted.
constexpr float silentVolume = 0.01F;

} // namespace

std::vector<ReminderCheck> checks(const AppSettings& settings, const std::optional<AudioOutput::State>& audio,
    bool loginAvailable, bool loginEnabled)
{
    return {
        remindersCheck(settings.reminders),
        locationCheck(settings.location),
        openAtLoginCheck(loginAvailable, loginAvailable && loginEnabled),
        soundCheck(settings.reminders, audio),
    };
}

ReminderCheck remindersCheck(const ReminderSettings& reminders)
{
    const auto& enabled = reminders.enabledPrayers();
    const int count = static_cast<int>(std::ranges::count_if(prayers, [&](PrayerName prayer) { return enabled.contains(prayer); }));
    if (count > 0 && (reminders.alertAtPrayerTime() || reminders.preReminderMinutes() > 0)) {
        return {
            .id = "reminders",
            .level = ReminderCheck::Level::ok,
            .title = QCoreApplication::translate("ReminderHealth", "Reminders are on"),
            .detail = count == static_cast<int>(prayers.size())
                ? QCoreApplication::translate("ReminderHealth", "For all five prayers")
                : QCoreApplication::translate("ReminderHealth", "For %1 of the five prayers").arg(count),
            .fix = std::nullopt,
        };
    }
    return {
        .id = "reminders",
        .level = ReminderCheck::Level::warning,
        .title = QCoreApplication::translate("ReminderHealth", "Reminders are off"),
        .detail = QCoreApplication::translate("ReminderHealth", "Turn on the alert at prayer time or a reminder before it, below."),
        .fix = std::nullopt,
    };
}

ReminderCheck locationCheck(const std::optional<Location>& location)
{
    if (location) {
        return {
            .id = "location",
            .level = ReminderCheck::Level::ok,
            .title = QCoreApplication::translate("ReminderHealth", "Times for %1").arg(QString::fromStdString(location->name)),
            .detail = QCoreApplication::translate("ReminderHealth", "Calculated on this computer; your location is never sent to us.",
                "Reminder check: where prayer times come from. The desktop's location service may ask a network "
                "service for the position, so not 'anywhere'."),
            .fix = std::nullopt,
        };
    }
    return {
        .id = "location",
        .level = ReminderCheck::Level::warning,
        .title = QCoreApplication::translate("ReminderHealth", "No location"),
        .detail = QCoreApplication::translate("ReminderHealth", "Without a location there are no prayer times and no reminders."),
        .fix = std::nullopt,
    };
}

ReminderCheck openAtLoginCheck(bool available, bool enabled)
{
    if (!available) {
        return {
            .id = "login",
            .level = ReminderCheck::Level::info,
            .title = QCoreApplication::translate("ReminderHealth", "Open at login"),
            .detail = QCoreApplication::translate("ReminderHealth",
                "Not available: the program's location cannot be written into an autostart entry."),
            .fix = std::nullopt,
        };
    }
    if (enabled) {
        return {
            .id = "login",
            .level = ReminderCheck::Level::ok,
            .title = QCoreApplication::translate("ReminderHealth", "Opens at login"),
            .detail = QCoreApplication::translate("ReminderHealth", "Reminders keep working after a restart."),
            .fix = std::nullopt,
        };
    }
    return {
        .id = "login",
        .level = ReminderCheck::Level::warning,
        .title = QCoreApplication::translate("ReminderHealth", "Doesn't open at login"),
        .detail = QCoreApplication::translate("ReminderHealth", "After a restart, reminders wait until you open Kestrivalon."),
        .fix = ReminderCheck::Fix::turnOnOpenAtLogin,
    };
}

ReminderCheck soundCheck(const ReminderSettings& reminders, const std::optional<AudioOutput::State>& audio)
{
    // The first enabled prayer with a tone decides; the others are not looked at.
    const bool sounds = std::ranges::any_of(prayers, [&](PrayerName prayer) {
        return reminders.enabledPrayers().contains(prayer) && !reminders.sound(prayer).isSilent();
    });
    if (!sounds) {
        return {
            .id = "sound",
            .level = ReminderCheck::Level::info,
            .title = QCoreApplication::translate("ReminderHealth", "Sound is off"),
            .detail = QCoreApplication::translate("ReminderHealth", "Reminders open the notch without a sound."),
            .fix = std::nullopt,
        };
    }
    if (!audio) {
        return {
            .id = "sound",
            .level = ReminderCheck::Level::warning,
            .title = QCoreApplication::translate("ReminderHealth", "No sound output"),
            .detail = QCoreApplication::translate("ReminderHealth",
                "This computer has no sound output right now, so reminders are silent."),
            .fix = ReminderCheck::Fix::openSoundSettings,
        };
    }
    // An output without a volume control is not muted by its volume.
    if (audio->isMuted || (audio->volume && *audio->volume < silentVolume)) {
        return {
            .id = "sound",
            .level = ReminderCheck::Level::warning,
            .title = QCoreApplication::translate("ReminderHealth", "Your computer is muted"),
            .detail = QCoreApplication::translate("ReminderHealth", "You'll see reminders in the notch but won't hear them."),
            .fix = ReminderCheck::Fix::openSoundSettings,
        };
    }
    if (reminders.soundOnlyInHeadphones() && !audio->isHeadphones) {
        return {
            .id = "sound",
            .level = ReminderCheck::Level::info,
            .title = QCoreApplication::translate("ReminderHealth", "No headphones connected"),
            .detail = QCoreApplication::translate("ReminderHealth",
                "The sound plays only in headphones, so reminders are silent until you connect them."),
            .fix = std::nullopt,
        };
    }
    // The reminder's own volume, not the system's; halves round away from zero.
    const auto percent = static_cast<int>(std::lround(reminders.soundVolume() * 100));
    return {
        .id = "sound",
        .level = ReminderCheck::Level::ok,
        .title = QCoreApplication::translate("ReminderHealth", "You'll hear reminders"),
        .detail = audio->isHeadphones ? QCoreApplication::translate("ReminderHealth", "In your headphones, at %1%").arg(percent)
                                      : QCoreApplication::translate("ReminderHealth", "At %1% of the system volume").arg(percent),
        .fix = std::nullopt,
    };
}

} // namespace kestrivalon::ReminderHealth
