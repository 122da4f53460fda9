#pragma once

#include <span>

#include <QString>

#include "Reminders/FridayMoment.h"
#include "Reminders/Reminder.h"

namespace kestrivalon {

// The sunnahs of Friday that the notch's Friday note lists, in this order.
enum class FridaySunnah { ghusl, clothes, early, khutbah, kahf, salawat, dua };

// A sunnah's line: its title, the short hadith reference at the end of the row, and its symbol.
QString title(FridaySunnah sunnah);
QString source(FridaySunnah sunnah);
QString symbolName(FridaySunnah sunnah);

// What the Friday note says at one moment of the day: a title and the sunnahs that fit it (all
// seven in the morning; getting ready before Jumu'ah; dua and salawat in the last hour).
class FridayNote {
public:
    explicit FridayNote(FridayMoment moment)
        : m_moment(moment)
    {
    }
    // The note of a Friday reminder; the morning's when its moment cannot be told.
    static FridayNote of(const Reminder& reminder);

    FridayMoment moment() const { return m_moment; }
    QString title() const;
    std::span<const FridaySunnah> sunnahs() const;

    // The line under the title: when the Friday prayer (or, in the last hour, Maghrib) begins at
    // `time`, and " · in 4h 10m" while at least a minute is left.
    QString liveLine(const QString& time, double secondsLeft, bool discreetNames) const;

    // The note's content height: a 40-point header and a 22-point row per sunnah inside
    // 10 points above and 14 below.
    double height() const;

private:
    FridayMoment m_moment;
};

} // namespace kestrivalon
