#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "PauseScreen/PauseScreenState.h"
#include "Prayer/PrayerName.h"
#include "Support/Date.h"

namespace kestrivalon {

struct AppSettings;

// What the pause screen writes, worked out from one showing, the settings and a clock-time
// writer: the question's texts and time bar by mode, and the texts of the answers that follow.
// The views only lay them out. A short-lived helper: it refers to the state and the settings
// it was made with. Main thread.
class PauseTexts {
public:
    using Mode = PauseScreenState::Mode;
    // Writes an instant as a clock time of the user's location.
    using TimeText = std::function<QString(Date)>;

    // The labels of the question's two first buttons; "Not now" always follows them.
    struct Buttons {
        QString primary;
        QString secondary;
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };

    PauseTexts(const PauseScreenState& state, const AppSettings& settings, TimeText timeText);

    // The name the screen gives a prayer: its discreet name while the setting asks for it.
    QString displayName(PrayerName prayer) const;
    // The prayer whose name ends the time bar (Asr after sunrise, as after Dhuhr).
    static PrayerName followingPrayer(PrayerName prayer);

    // The instant the question's texts and bar are worked out for: `date` itself, except in a
    // preview with an end time, which shows a typical instant of the mode.
    Date moment(Date date, Mode mode) const;
    // How much of the prayer's window has run at the moment, 0 to 1 (0 before the adhan, for an
    // empty window or for no number at all); nothing without an end time.
    std::optional<double> barFraction(Date moment) const;
    // The bar's ends: "Adhan" at the prayer's time, the following prayer at the end.
    QString barStartLabel() const;
    QString barEndLabel() const;

    // The small line above the title, when the mode and variant have one.
    std::optional<QString> eyebrow(Date at, Mode mode) const;
    // The clock time of the mosque's first Jumu'ah on the showing's day, when the mosque
    // timetable is in use and has one and a location is set.
    std::optional<QString> khutbahTime() const;
    QString title() const;
    QString subtitle(Mode mode) const;
    // The note under the time bar.
    QString note(Date at, Date end, Mode mode) const;
    Buttons buttons(Mode mode) const;
    QString primaryLabel() const;
    QString goingNowLabel() const;
    static QString notNowLabel();

    // After the main button.
    QString goingTitle(std::optional<Date> remindAt) const;
    QString goingDetail(std::optional<Date> remindAt) const;
    static QString closesInAMoment();
    // The symbol on the star tile of the going phase.
    static const char* goingSymbol(const PauseVariant& variant);
    // After the snooze button.
    QString snoozedTitle(Date until) const;
    QString snoozedDetail() const;
    // After a prayed button.
    static QString prayedTitle();
    QString prayedDetail() const;
    static QString tasbihLabel();
    static QString closeLabel();

private:
    // The time left from `at` to `end`, compact: "20m".
    static QString left(Date at, Date end);
    bool discreet() const;

    const PauseScreenState& m_state;
    const AppSettings& m_settings;
    TimeText m_timeText;
};

} // namespace kestrivalon
