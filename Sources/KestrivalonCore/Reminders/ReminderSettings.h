#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Prayer/PrayerName.h"
#include "Reminders/FridayReminderSettings.h"
#include "Reminders/PrayerReminderOptions.h"
#include "Reminders/ReminderSound.h"
#include "Support/ClosedRange.h"
#include "Support/Json.h"

namespace kestrivalon {

// What is reminded, when, and with which sound. Every value with a range is clamped when it
// is set, so a settings value in memory is always valid.
class ReminderSettings {
public:
    static constexpr ClosedRange<std::int64_t> preReminderRange{0, 60};
    static constexpr ClosedRange<std::int64_t> snoozeRange{1, 60};
    static constexpr ClosedRange<std::int64_t> iqamahReminderRange{0, 60};
    static constexpr ClosedRange<std::int64_t> adhkarDelayRange{0, 90};
    static constexpr ClosedRange<std::int64_t> endOfTimeRange{0, 60};
    static constexpr double defaultSoundVolume = 0.8;
    static constexpr std::string_view defaultSoundName = "Glass";
    // The system alert tones a reminder may play.
    static constexpr std::array<std::string_view, 9> soundNames{
        "Glass", "Purr", "Submarine", "Hero", "Ping", "Tink", "Bottle", "Blow", "Pop"};
    // The name when it is one of soundNames, else defaultSoundName.
    static std::string knownSoundName(std::string_view name);

    // Every value, in the order the stored form writes them, with a fresh record's defaults,
    // so that a caller names only what differs: ReminderSettings({.snoozeMinutes = 5}).
    struct Values {
        std::int64_t preReminderMinutes = 10;
        bool alertAtPrayerTime = true;
        std::set<PrayerName> enabledPrayers = std::set<PrayerName>(prayers.begin(), prayers.end());
        std::int64_t snoozeMinutes = 10;
        bool playSound = true;
        double soundVolume = defaultSoundVolume;
        bool softStart = true;
        bool soundOnlyInHeadphones = false;
        bool silentDuringCalls = true;
        std::int64_t iqamahReminderMinutes = 0;
        bool adhkarReminders = true;
        std::int64_t adhkarDelayMinutes = 15;
        std::int64_t endOfTimeMinutes = 10;
        std::string soundName = std::string(defaultSoundName);
        bool pauseMediaAtAdhan = false;
        bool sunnahFastReminders = false;
        FridayReminderSettings friday{};
        std::map<PrayerName, PrayerReminderOptions> prayerOptions{};
    };

    ReminderSettings();
    // Clamps every value into its range, replaces an unknown sound name by "Glass" and drops
    // a sunrise entry from the per-prayer options.
    explicit ReminderSettings(Values values);

    // Minutes before a prayer's time of its pre-reminder; 0 means none.
    std::int64_t preReminderMinutes() const { return m_preReminderMinutes; }
    void setPreReminderMinutes(std::int64_t minutes) { m_preReminderMinutes = preReminderRange.clamped(minutes); }
    bool alertAtPrayerTime() const { return m_alertAtPrayerTime; }
    void setAlertAtPrayerTime(bool value) { m_alertAtPrayerTime = value; }
    // The prayers that get pre-reminders, alerts, iqamah and end-of-time notes.
    const std::set<PrayerName>& enabledPrayers() const { return m_enabledPrayers; }
    void setEnabledPrayers(std::set<PrayerName> prayerSet) { m_enabledPrayers = std::move(prayerSet); }
    std::int64_t snoozeMinutes() const { return m_snoozeMinutes; }
    void setSnoozeMinutes(std::int64_t minutes) { m_snoozeMinutes = snoozeRange.clamped(minutes); }
    bool playSound() const { return m_playSound; }
    void setPlaySound(bool value) { m_playSound = value; }
    // 0 to 1; a value that is not finite becomes defaultSoundVolume.
    double soundVolume() const { return m_soundVolume; }
    void setSoundVolume(double volume);
    bool softStart() const { return m_softStart; }
    void setSoftStart(bool value) { m_softStart = value; }
    bool soundOnlyInHeadphones() const { return m_soundOnlyInHeadphones; }
    void setSoundOnlyInHeadphones(bool value) { m_soundOnlyInHeadphones = value; }
    bool silentDuringCalls() const { return m_silentDuringCalls; }
    void setSilentDuringCalls(bool value) { m_silentDuringCalls = value; }
    std::int64_t iqamahReminderMinutes() const { return m_iqamahReminderMinutes; }
    void setIqamahReminderMinutes(std::int64_t minutes) { m_iqamahReminderMinutes = iqamahReminderRange.clamped(minutes); }
    bool adhkarReminders() const { return m_adhkarReminders; }
    void setAdhkarReminders(bool value) { m_adhkarReminders = value; }
    // Minutes after Fajr and after Asr of the adhkar notes.
    std::int64_t adhkarDelayMinutes() const { return m_adhkarDelayMinutes; }
    void setAdhkarDelayMinutes(std::int64_t minutes) { m_adhkarDelayMinutes = adhkarDelayRange.clamped(minutes); }
    bool sunnahFastReminders() const { return m_sunnahFastReminders; }
    void setSunnahFastReminders(bool value) { m_sunnahFastReminders = value; }
    const FridayReminderSettings& friday() const { return m_friday; }
    void setFriday(FridayReminderSettings friday) { m_friday = friday; }
    // Minutes before a prayer's time ends of its end-of-time note; 0 means none.
    std::int64_t endOfTimeMinutes() const { return m_endOfTimeMinutes; }
    void setEndOfTimeMinutes(std::int64_t minutes) { m_endOfTimeMinutes = endOfTimeRange.clamped(minutes); }
    bool pauseMediaAtAdhan() const { return m_pauseMediaAtAdhan; }
    void setPauseMediaAtAdhan(bool value) { m_pauseMediaAtAdhan = value; }
    // Always one of soundNames; any other name is stored as "Glass".
    const std::string& soundName() const { return m_soundName; }
    void setSoundName(std::string_view name);
    // Stored as given: only the initializer and the reader drop a sunrise entry.
    const std::map<PrayerName, PrayerReminderOptions>& prayerOptions() const { return m_prayerOptions; }
    void setPrayerOptions(std::map<PrayerName, PrayerReminderOptions> options) { m_prayerOptions = std::move(options); }

    // The prayer's own pre-reminder minutes when it has options, else the general ones.
    std::int64_t beforeMinutes(PrayerName prayer) const;
    // The prayer's own sound when it has options (even while the sound switch is off), else
    // the general tone while the switch is on, else silence.
    ReminderSound sound(PrayerName prayer) const;
    // The effective options of the prayer, as its settings row shows them.
    PrayerReminderOptions options(PrayerName prayer) const;

    // All eighteen keys, always, in the order of Values.
    Json toJson() const;
    // Lenient: each key on its own, an unreadable one takes its default, and the invariants
    // are applied afterwards. Fails only when the value is not an object.
    static ReminderSettings fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const ReminderSettings&, const ReminderSettings&) = default;

private:
    std::int64_t m_preReminderMinutes;
    bool m_alertAtPrayerTime;
    std::set<PrayerName> m_enabledPrayers;
    std::int64_t m_snoozeMinutes;
    bool m_playSound;
    double m_soundVolume;
    bool m_softStart;
    bool m_soundOnlyInHeadphones;
    bool m_silentDuringCalls;
    std::int64_t m_iqamahReminderMinutes;
    bool m_adhkarReminders;
    std::int64_t m_adhkarDelayMinutes;
    bool m_sunnahFastReminders;
    FridayReminderSettings m_friday;
    std::int64_t m_endOfTimeMinutes;
    bool m_pauseMediaAtAdhan;
    std::string m_soundName;
    std::map<PrayerName, PrayerReminderOptions> m_prayerOptions;
};

} // namespace kestrivalon

template <>
struct std::hash<kestrivalon::ReminderSettings> {
    std::size_t operator()(const kestrivalon::ReminderSettings& settings) const noexcept
    {
        std::size_t seed = 0;
        const auto mix = [&seed]<class T>(const T& value) { seed = seed * 31 + std::hash<T>{}(value); };
        mix(settings.preReminderMinutes());
        mix(settings.alertAtPrayerTime());
        for (const kestrivalon::PrayerName prayer : settings.enabledPrayers()) {
            mix(prayer);
        }
        mix(settings.enabledPrayers().size());
        mix(settings.snoozeMinutes());
        mix(settings.playSound());
        mix(settings.soundVolume());
        mix(settings.softStart());
        mix(settings.soundOnlyInHeadphones());
        mix(settings.silentDuringCalls());
        mix(settings.iqamahReminderMinutes());
        mix(settings.adhkarReminders());
        mix(settings.adhkarDelayMinutes());
        mix(settings.sunnahFastReminders());
        mix(settings.friday());
        mix(settings.endOfTimeMinutes());
        mix(settings.pauseMediaAtAdhan());
        mix(settings.soundName());
        for (const auto& [prayer, options] : settings.prayerOptions()) {
            mix(prayer);
            mix(options);
        }
        mix(settings.prayerOptions().size());
        return seed;
    }
};
