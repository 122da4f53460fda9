/*
 * Keeps reminder settings within their limits, answers what applies to one prayer, and stores and
 * restores the whole record as JSON. Reading starts from the defaults in Values, replaces the ones
 * it can read, and hands the result to the constructor, which applies the limits. Lookups for a
 * prayer try its own options first and fall back to the general settings.
 */
#include "Reminders/ReminderSettings.h"

#include <algorithm>
#include <cmath>

namespace kestrivalon {

namespace {

// The finite test has to come first, because std::clamp passes NaN through unchanged. A volume of
// 1.7 becomes 1.0, while infinity becomes the default 0.8, not the upper limit.
double validVolume(double volume)
{
    return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : ReminderSettings::defaultSoundVolume;
}

// A list of texts, in any order; each that names a prayer (sunrise too) enables it, any other
// is skipped (and passed over). A value that is not a list of texts is unreadable.
std::set<PrayerName> readPrayerSet(const Json& value, const CodingPath& path)
{
    // The two kinds of bad entry differ: an unknown name costs only itself, but an entry that is
    // not text makes readString fail and gives up the whole list.
    json::requireArray(value, path);
    std::set<PrayerName> result;
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (auto prayer = fromRawValue<PrayerName>(json::readString(value[index], path[index]))) {
            // A prayer listed twice counts once, since the result is a set.
            result.insert(*prayer);
        } else {
            json::passOver();
        }
    }
    // An empty list yields an empty set, which enables no prayer. That is different from a missing
    // list, which leaves the default of all prayers.
    return result;
}

// An object keyed by prayer names, each entry read on its own: one whose key names no prayer
// or whose value is not an object is skipped (and passed over), so that one damaged entry
// does not cost the others their overrides. A null entry is no entry.
std::map<PrayerName, PrayerReminderOptions> readPrayerOptions(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    std::map<PrayerName, PrayerReminderOptions> result;
    for (const auto& [key, options] : value.items()) {
        // Tested before the key is looked up, so a null under an unknown name is ignored without
        // being passed over.
        if (options.is_null()) {
            continue;
        }
        const auto prayer = fromRawValue<PrayerName>(key);
        if (!prayer) {
            json::passOver();
            continue;
        }
        try {
            // A sunrise entry is accepted here and dropped later by the ReminderSettings
            // constructor.
            result.emplace(*prayer, PrayerReminderOptions::fromJson(options, path / key));
        } catch (const DecodingError&) {
            // Only decoding errors are contained to the entry; any other exception still leaves
            // this function.
            json::passOver();
        }
    }
    return result;
}

} // namespace

std::string ReminderSettings::knownSoundName(std::string_view name)
{
    // The match is exact, including case: "Purr" is kept, while "purr" becomes "Glass".
    const bool known = std::find(soundNames.begin(), soundNames.end(), name) != soundNames.end();
    return std::string(known ? name : defaultSoundName);
}

ReminderSettings::ReminderSettings()
    : ReminderSettings(Values{})
{
}

// Every limit is applied here, so callers may pass raw values. A snooze of 0 becomes 1 and one of
// 90 becomes 60; an end-of-time lead of -5 becomes 0, which means no note. Members are initialized
// in the order the class declares them, not the order of this list; each initializer reads only
// its own field of `values`, so moving from some of them does not disturb the others.
ReminderSettings::ReminderSettings(Values values)
    : m_preReminderMinutes(preReminderRange.clamped(values.preReminderMinutes))
    , m_alertAtPrayerTime(values.alertAtPrayerTime)
    , m_enabledPrayers(std::move(values.enabledPrayers))
    , m_snoozeMinutes(snoozeRange.clamped(values.snoozeMinutes))
    , m_playSound(values.playSound)
    , m_soundVolume(validVolume(values.soundVolume))
    , m_softStart(values.softStart)
    , m_soundOnlyInHeadphones(values.soundOnlyInHeadphones)
    , m_silentDuringCalls(values.silentDuringCalls)
    , m_iqamahReminderMinutes(iqamahReminderRange.clamped(values.iqamahReminderMinutes))
    , m_adhkarReminders(values.adhkarReminders)
    , m_adhkarDelayMinutes(adhkarDelayRange.clamped(values.adhkarDelayMinutes))
    , m_sunnahFastReminders(values.sunnahFastReminders)
    , m_friday(values.friday)
    , m_endOfTimeMinutes(endOfTimeRange.clamped(values.endOfTimeMinutes))
    , m_pauseMediaAtAdhan(values.pauseMediaAtAdhan)
    , m_soundName(knownSoundName(values.soundName))
    , m_prayerOptions(std::move(values.prayerOptions))
{
    // Sunrise is no prayer and has no alert of its own to override.
    m_prayerOptions.erase(PrayerName::sunrise);
}

void ReminderSettings::setSoundVolume(double volume)
{
    // A value that is not finite resets the volume to the default; it does not keep the previous
    // one.
    m_soundVolume = validVolume(volume);
}

void ReminderSettings::setSoundName(std::string_view name)
{
    // An unknown name selects the default tone, even if another valid tone was chosen before.
    m_soundName = knownSoundName(name);
}

std::int64_t ReminderSettings::beforeMinutes(PrayerName prayer) const
{
    const auto found = m_prayerOptions.find(prayer);
    // An entry wins even when it holds 0: with general minutes of 10 and an entry of 0, the prayer
    // gets no pre-reminder.
    return found != m_prayerOptions.end() ? found->second.beforeMinutes() : m_preReminderMinutes;
}

ReminderSound ReminderSettings::sound(PrayerName prayer) const
{
    if (const auto found = m_prayerOptions.find(prayer); found != m_prayerOptions.end()) {
        return found->second.sound();
    }
    // Switching the sound off leaves the chosen tone stored, so switching it on again brings the
    // same tone back.
    return m_playSound ? ReminderSound::tone(m_soundName) : ReminderSound::silent();
}

PrayerReminderOptions ReminderSettings::options(PrayerName prayer) const
{
    // Built through the two lookups above, so the result follows the same fallback rules that they
    // do.
    return PrayerReminderOptions(beforeMinutes(prayer), sound(prayer));
}

Json ReminderSettings::toJson() const
{
    // Created explicitly as an array, so that an empty set is written as an empty list. A default
    // JSON value would be null, which readPrayerSet does not accept as a list.
    Json enabled = Json::array();
    for (const PrayerName prayer : m_enabledPrayers) {
        enabled.push_back(rawValue(prayer));
    }
    Json options = Json::object();
    for (const auto& [prayer, prayerOptions] : m_prayerOptions) {
        options[std::string(rawValue(prayer))] = prayerOptions.toJson();
    }

    // Each key here must have a matching `read` call in fromJson with the same spelling; otherwise
    // that setting would return to its default after a save and load.
    Json object = Json::object();
    object["preReminderMinutes"] = m_preReminderMinutes;
    object["alertAtPrayerTime"] = m_alertAtPrayerTime;
    object["enabledPrayers"] = std::move(enabled);
    object["snoozeMinutes"] = m_snoozeMinutes;
    object["playSound"] = m_playSound;
    object["soundVolume"] = m_soundVolume;
    object["softStart"] = m_softStart;
    object["soundOnlyInHeadphones"] = m_soundOnlyInHeadphones;
    object["silentDuringCalls"] = m_silentDuringCalls;
    object["iqamahReminderMinutes"] = m_iqamahReminderMinutes;
    object["adhkarReminders"] = m_adhkarReminders;
    object["adhkarDelayMinutes"] = m_adhkarDelayMinutes;
    object["endOfTimeMinutes"] = m_endOfTimeMinutes;
    object["soundName"] = m_soundName;
    object["pauseMediaAtAdhan"] = m_pauseMediaAtAdhan;
    object["sunnahFastReminders"] = m_sunnahFastReminders;
    object["friday"] = m_friday.toJson();
    object["prayerOptions"] = std::move(options);
    return object;
}

ReminderSettings ReminderSettings::fromJson(const Json& value, const CodingPath& path)
{
    json::requireObject(value, path);
    Values values;
    // Assigns a field only when its reader produced a value, so a setting that yields none keeps
    // the default already in `values`.
    const auto read = [&value]<class Field>(std::string_view key, Field& field, auto reader) {
        if (auto result = json::readLenientMember(value, key, reader)) {
            field = std::move(*result);
        }
    };
    // Range checks are left to the constructor: a stored preReminderMinutes of 500 is read as it
    // is and ends up as 60.
    const auto minutes = json::integer<std::int64_t>;
    read("preReminderMinutes", values.preReminderMinutes, minutes);
    read("alertAtPrayerTime", values.alertAtPrayerTime, json::boolean);
    read("enabledPrayers", values.enabledPrayers, readPrayerSet);
    read("snoozeMinutes", values.snoozeMinutes, minutes);
    read("playSound", values.playSound, json::boolean);
    read("soundVolume", values.soundVolume, json::number);
    read("softStart", values.softStart, json::boolean);
    read("soundOnlyInHeadphones", values.soundOnlyInHeadphones, json::boolean);
    read("silentDuringCalls", values.silentDuringCalls, json::boolean);
    read("iqamahReminderMinutes", values.iqamahReminderMinutes, minutes);
    read("adhkarReminders", values.adhkarReminders, json::boolean);
    read("adhkarDelayMinutes", values.adhkarDelayMinutes, minutes);
    read("endOfTimeMinutes", values.endOfTimeMinutes, minutes);
    read("soundName", values.soundName, [](const Json& name, const CodingPath& namePath) {
        std::string text = json::readString(name, namePath);
        // A tone this version does not have: the default one plays in its place.
        if (knownSoundName(text) != text) {
            // The unknown name is noted here but returned unchanged; the constructor is what
            // replaces it with the default.
            json::passOver();
        }
        return text;
    });
    read("pauseMediaAtAdhan", values.pauseMediaAtAdhan, json::boolean);
    read("sunnahFastReminders", values.sunnahFastReminders, json::boolean);
    read("friday", values.friday, [](const Json& friday, const CodingPath& fridayPath) {
        return FridayReminderSettings::fromJson(friday, fridayPath);
    });
    read("prayerOptions", values.prayerOptions, readPrayerOptions);
    // Going through the constructor brings every stored value under the same limits as values set
    // in code.
    return ReminderSettings(std::move(values));
}

} // namespace kestrivalon
