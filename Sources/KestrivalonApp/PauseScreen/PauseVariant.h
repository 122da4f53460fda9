#pragma once

#include <optional>

#include "Prayer/LocalDay.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerName.h"

namespace kestrivalon {

// What a pause screen is about: an ordinary prayer, the Friday prayer (Dhuhr on a Friday) or the
// iftar (Maghrib in Ramadan). It chooses the texts, the tint and the landmark of the screen.
class PauseVariant {
public:
    enum class Kind { prayer, jumuah, iftar };

    static constexpr PauseVariant prayer(PrayerName name) { return PauseVariant(Kind::prayer, name); }
    static constexpr PauseVariant jumuah() { return PauseVariant(Kind::jumuah, PrayerName::dhuhr); }
    static constexpr PauseVariant iftar() { return PauseVariant(Kind::iftar, PrayerName::maghrib); }

    // The variant of a pause screen for a prayer event: the iftar at Maghrib while the Ramadan
    // countdown runs (it runs only while Ramadan applies under the Ramadan settings), the Friday
    // prayer at Dhuhr on a Friday, otherwise the event's own prayer.
    static PauseVariant resolve(const PrayerEvent& event, bool ramadanCountdownRunning);

    constexpr Kind kind() const { return m_kind; }
    // The prayer of an ordinary pause screen; nothing for the Friday prayer and the iftar.
    constexpr std::optional<PrayerName> prayerName() const
    {
        return m_kind == Kind::prayer ? std::optional(m_prayer) : std::nullopt;
    }

    friend constexpr bool operator==(const PauseVariant&, const PauseVariant&) = default;

private:
    constexpr PauseVariant(Kind kind, PrayerName prayer)
        : m_kind(kind)
        , m_prayer(prayer)
    {
    }

    Kind m_kind;
    // Fixed for the Friday prayer and the iftar, so that equality is by kind alone for them.
    PrayerName m_prayer;
};

// Whether the calendar day is a Friday. A day is a date without a zone, so the answer never
// depends on the user's time zone; out-of-range months and days roll over.
bool isFriday(const LocalDay& day);

} // namespace kestrivalon
