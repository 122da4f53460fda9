#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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

    // The answers this log changed from `base` put on top of `other`, a log that went its own way
    // from the same base (another process's): every prayer this one left as in `base` keeps
    // `other`'s answer. Where both changed one prayer's answer differently, the one that counts
    // most (prayed, late, made up, excused, not prayed, none) stays, whichever came last.
    PrayerLog onTopOf(const PrayerLog& base, const PrayerLog& other) const;

    // The prayers of the day that carry exactly this answer.
    std::set<PrayerName> prayers(LocalDay day, PrayerAnswer answer) const;
    // The days that have answers, earliest first.
    std::vector<LocalDay> days() const;
    bool isEmpty() const { return m_answers.empty(); }

    // {"days": [...]}: one object per day in day order, keys in a fixed order, "prayers" always
    // written and the other four lists only when they hold something.
    Json toJson() const;
    // The same record as `toJson().dump()` writes it, byte for byte, written directly: saving a
    // tracker of many years builds no JSON document.
    std::string toJsonText() const;
    // Strict: any missing or malformed key, or a text that is no prayer name, fails the whole
    // record and nothing of it is kept. A prayer listed under several answers keeps the one
    // that counts most (prayed, late, made up, excused, not prayed).
    static PrayerLog fromJson(const Json& value, const CodingPath& path = {});
    // The same record read from its JSON text, exactly as `fromJson(json::parse(text))` reads it
    // and failing as it does, but a day at a time: a tracker of many years is never held whole
    // as a JSON document.
    static PrayerLog fromJsonText(std::string_view text);

    friend bool operator==(const PrayerLog&, const PrayerLog&) = default;

private:
    // Reads one stored day into the log; after a fault the log is to be dropped.
    void readDay(const Json& element, const CodingPath& elementPath);

    // A day's answers by prayer, a slot for each name (sunrise's stays empty): a few bytes a
    // day, where a table per day would cost an allocation per answer.
    using DayAnswers = std::array<std::optional<PrayerAnswer>, allCases<PrayerName>().size()>;
    static std::optional<PrayerAnswer>& slot(DayAnswers& answers, PrayerName prayer)
    {
        return answers[static_cast<std::size_t>(prayer)];
    }
    static bool holdsNoAnswer(const DayAnswers& answers);

    std::map<LocalDay, DayAnswers> m_answers;
};

} // namespace kestrivalon
