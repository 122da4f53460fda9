#pragma once

#include <optional>

#include <QString>

#include "Format/CountdownStyle.h"

namespace kestrivalon {

// Where a spoken countdown stands: on its own (a column read aloud, "2 hours 7 minutes"), or
// after the word for "in" ("Fajr in 2 hours 7 minutes"). A language may need other forms there:
// after a preposition Arabic counts in the genitive ("بعد ساعتين", never "بعد ساعتان"), Bosnian
// in the accusative ("za 21 minutu"). The compact forms are abbreviations and never change.
enum class CountdownPlace { alone, afterIn };

// The time left until an event, in the application's language. In English these are the core's
// texts (CountdownFormatter); other languages translate each form, the spoken hours and minutes
// with their plural forms. Intervals are seconds.
//
// The notch's countdown ear tries the forms largest first until one fits: `fullMinutes`, then
// `spelledOut`, then `string` in the compact style, then `wholeHours`.
class Countdown {
public:
    Countdown() = delete;

    // "now", "<1m" / "less than a minute", "45m" / "45 minutes", "1h 5m" / "1 hour 5 minutes".
    // The spoken hours and minutes are joined as the language joins two counts ("ساعتان و٧ دقائق").
    static QString string(double interval, CountdownStyle style, CountdownPlace place = CountdownPlace::alone);
    // The spoken text for 1 to 59 whole minutes (60 to 3,540 s); nothing otherwise.
    static std::optional<QString> fullMinutes(double interval, CountdownPlace place = CountdownPlace::alone);
    // The spoken text of an interval of hours and minutes, given only in a language whose
    // compact hour form reads the same as its spoken one (never in English); nothing under an
    // hour or for whole hours.
    static std::optional<QString> spelledOut(double interval, CountdownPlace place = CountdownPlace::alone);
    // The whole hours only, cut down (7 h 59 min gives "7h"); under an hour the compact text.
    static QString wholeHours(double interval);
};

} // namespace kestrivalon
