#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Prayer/LocalDay.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerName.h"
#include "Support/Json.h"
#include "Tracker/PrayerAnswer.h"

namespace kestrivalon {

// The tracker: for each day, the answer given for each of its prayers. Sunrise never has an
// answer, and a day stays in the log exactly as long as it holds at least one answer.
class PrayerLog {
public:
    PrayerLog() = default;

    std::optional<PrayerAnswer> answer(const PrayerEvent& event) const;
    // Always nothing for sunrise.
    std::optional<PrayerAnswer> answer(PrayerName prayer, LocalDay day) const;
    // True for an answer that counts as prayed; false for any other answer and for none.
    bool isPrayed(const PrayerEvent& event) const;

    // Stores the answer, replacing the prayer's earlier one; nothing clears it, and a day left
    // without answers goes. Sunrise is ignored. True when the log changed.
    bool set(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day);
    // Stores the answer for the event's day and prayer, whatever was there before.
    bool record(PrayerAnswer answer, const PrayerEvent& event);

    // The prayers of the day that carry exactly this answer.
    std::set<PrayerName> prayers(LocalDay day, PrayerAnswer answer) const;
    // The days that have answers, earliest first.
    std::vector<LocalDay> days() const;
    bool isEmpty() const { return m_answers.empty(); }

    // {"days": [...]}: one object per day in day order, keys in a fixed order, "prayers" always
    // written and the other four lists only when they hold something.
    Json toJson() const;
    // Strict: any missing or malformed key, or a text that is no prayer name, fails the whole
    // record and nothing of it is kept. A prayer listed under several answers keeps the one
    // that counts most (prayed, late, made up, excused, not prayed).
    static PrayerLog fromJson(const Json& value, const CodingPath& path = {});

    friend bool operator==(const PrayerLog&, const PrayerLog&) = default;

private:
    std::map<LocalDay, std::map<PrayerName, PrayerAnswer>> m_answers;
};

} // namespace kestrivalon
