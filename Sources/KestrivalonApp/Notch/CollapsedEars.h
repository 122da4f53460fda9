#pragma once

#include <optional>

#include <QFont>
#include <QString>

#include "Design/AdaptiveColor.h"
#include "Model/NotchState.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerStatus.h"
#include "Ramadan/RamadanCountdown.h"
#include "Tasbih/TasbihSession.h"
#include "Tracker/PrayerLog.h"

namespace kestrivalon {

// What the resting notch's two ears say, chosen from the model's values: a running tasbih, a
// missing location, an unmarked prayer running out, a Ramadan countdown, the prayer now or next,
// or that there are no times, in that order of priority. A pure value, so the choice is tested
// without pixels and the view redraws only when it changes.
struct CollapsedEars {
    // The model's values the choice is made from.
    struct Input {
        // The session shown in the ears (the model offers one only while the notch rests).
        std::optional<TasbihSession> tasbih{};
        bool hasLocation = false;
        std::optional<PrayerEvent> endingUnmarkedPrayer{};
        std::optional<RamadanCountdown> ramadan{};
        std::optional<PrayerStatus> status{};
        // The running prayer is marked prayed.
        bool runningPrayed = false;
        bool discreetNames = false;
        // The leading ear names what it marks: always in the pill, not with compact ears.
        bool showsName = true;
    };

    enum class Row { tasbih, noLocation, endingPrayer, ramadan, prayer, noTimes };
    enum class Mark { none, symbol, dot, check };
    enum class Trailing {
        // The tasbih ring and count.
        tasbih,
        // A fixed text ("Set location", "No times").
        text,
        // The time left in an unmarked prayer, with " left" where it fits.
        timeLeft,
        // An `EarCountdown`.
        countdown,
    };

    Row row = Row::noTimes;

    // The leading ear: a mark, then a text.
    Mark mark = Mark::none;
    // The symbol's name for `Mark::symbol` (the check is "checkmark.circle.fill").
    QString symbol;
    // The symbol's point size, or the dot's diameter.
    double markSize = 0;
    Rgba markColor;
    double markSpacing = 0;
    // The tasbih phrase, or the prayer's or the Ramadan moment's name; empty when not shown.
    QString leadingText;
    double leadingTextSize = 13;
    Rgba leadingTextColor;
    double leadingMinimumScale = 0.8;

    // The trailing ear.
    Trailing trailing = Trailing::text;
    QString trailingText;
    double interval = 0;
    bool isUntil = false;
    Rgba trailingColor;
    std::optional<TasbihSession> tasbih;

    // The pill's dot between the ears.
    bool showsSeparator = false;

    QString accessibilityLabel;
    QString accessibilityValue;

    friend bool operator==(const CollapsedEars&, const CollapsedEars&) = default;
    // Whether the two draw the same picture: equal but for an interval that moved on without
    // changing any text the countdown could show (the status moves on every minute; the text
    // only when a whole minute has passed).
    bool drawsAlike(const CollapsedEars& other) const;

    // The ears for the model's values.
    static CollapsedEars choose(const Input& input);

    // The prayer the ears count for: the running one with the time left in it while it has an
    // end, else the next one with the time until it. Not clamped.
    struct EarPrayer {
        PrayerEvent event;
        double interval = 0;
        bool isRunning = false;
    };
    static EarPrayer earPrayer(const PrayerStatus& status);

    // Whether a detail panel hides the trailing ear: always over the peek card; over the
    // expanded panel only during a running, unmarked prayer other than Isha that has an end.
    static bool isDetailOpen(const NotchState& presented, const std::optional<PrayerStatus>& status,
        const PrayerLog& log);

    // The fonts of the ears' texts (semibold unless said otherwise).
    static QFont font(double size, QFont::Weight weight = QFont::DemiBold);
};

} // namespace kestrivalon
