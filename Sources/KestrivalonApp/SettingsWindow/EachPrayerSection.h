#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "Design/Motion.h"
#include "Prayer/PrayerName.h"
#include "Reminders/ReminderSettings.h"
#include "Reminders/ReminderSound.h"
#include "SettingsWindow/SettingsContext.h"

namespace kestrivalon {

class FormSection;
class SettingsForm;

// The Reminders pane's section of the five prayers: one sound for all of them, and per prayer
// the minutes of the note before it and the sound at its time (or no reminder at all). Every
// choice pins a complete override (minutes and sound) for the prayers it touches; a chosen tone
// plays once as a preview.
class EachPrayerSection {
public:
    EachPrayerSection() = delete;

    // Adds the section to the form.
    static FormSection* add(SettingsForm& form, SettingsContext& context);
    // A prayer switched on or off: its dot and name ease to their new look.
    static Movement enabledChange();

    // The sound all enabled prayers share; nothing when they differ or none is enabled.
    static std::optional<ReminderSound> sharedSound(const ReminderSettings& reminders);
    // The minutes offered: the eight standard ones, with a stored value that is none of them
    // added in order.
    static std::vector<std::int64_t> beforeChoices(std::int64_t stored);
    // "Only at the time", "5 min before", …
    static QString beforeTitle(std::int64_t minutes);

    // The settings after choosing a sound for all prayers: all five on, each pinned with its own
    // minutes and the sound.
    static ReminderSettings withSoundForAll(ReminderSettings reminders, const ReminderSound& sound);
    // After a prayer's sound choice; nothing means "No reminder" (the prayer is turned off and
    // its override stays).
    static ReminderSettings withSound(
        ReminderSettings reminders, PrayerName prayer, const std::optional<ReminderSound>& sound);
    // After a prayer's minutes choice, limited to 0…60, pinning its current sound.
    static ReminderSettings withBeforeMinutes(ReminderSettings reminders, PrayerName prayer, std::int64_t minutes);
};

} // namespace kestrivalon
