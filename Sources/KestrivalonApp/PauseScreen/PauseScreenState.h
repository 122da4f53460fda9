#pragma once

#include <optional>

#include <QObject>

#include "PauseScreen/PauseContent.h"
#include "PauseScreen/PauseVariant.h"
#include "Prayer/PrayerEvent.h"
#include "Reminders/Reminder.h"
#include "Support/Date.h"

namespace kestrivalon {

// One showing of the pause screen, shared by the views of every screen. Everything but the phase
// is fixed when the showing begins; the phase moves on as the user answers, and `phaseChanged`
// tells the views, only when it really changes. Main thread.
class PauseScreenState : public QObject {
    Q_OBJECT

public:
    // Why the screen shows.
    enum class Mode {
        // The prayer's time has just come.
        adhan,
        // Shown more than `reminderAfter` seconds after the prayer's time, as when a snoozed
        // reminder comes back.
        reminder,
        // An end-of-time reminder: the prayer's time is running out.
        ending,
        // The prayer's time is over.
        passed,
    };

    // The step the user is at. Two phases are equal when their kinds and their times are.
    class Phase {
    public:
        enum class Kind { going, snoozed, ask, prayed };

        // The user is going to pray; `remindAt` is set when the system will remind again.
        static Phase going(std::optional<Date> remindAt = std::nullopt) { return {Kind::going, remindAt}; }
        static Phase snoozed(Date until) { return {Kind::snoozed, until}; }
        // The question: the first phase of every showing.
        static Phase ask() { return {Kind::ask, std::nullopt}; }
        static Phase prayed() { return {Kind::prayed, std::nullopt}; }

        Kind kind() const { return m_kind; }
        // The later reminder of a going phase; nothing otherwise.
        std::optional<Date> remindAt() const { return m_kind == Kind::going ? m_date : std::nullopt; }
        // The end of a snooze; nothing for other phases.
        std::optional<Date> until() const { return m_kind == Kind::snoozed ? m_date : std::nullopt; }

        friend bool operator==(const Phase&, const Phase&) = default;

    private:
        Phase(Kind kind, std::optional<Date> date)
            : m_kind(kind)
            , m_date(date)
        {
        }

        Kind m_kind;
        std::optional<Date> m_date;
    };

    struct Values {
        Reminder reminder{};
        // A preview from the settings: nothing is recorded and the model is never called.
        bool isPreview = false;
        Mode mode = Mode::adhan;
        PauseVariant variant = PauseVariant::prayer(PrayerName::fajr);
        PauseContent content{PauseVariant::prayer(PrayerName::fajr)};
        // The prayer event the reminder concerns.
        PrayerEvent event{};
        // When that prayer's time ends; absent when the model gives none.
        std::optional<Date> endsAt{};
        Phase phase = Phase::ask();
    };

    // A reminder shown later than this after its prayer's time is a reminder, not the adhan.
    static constexpr double reminderAfter = 90.0;

    // The mode a showing starts in: `ending` for an end-of-time reminder; otherwise `adhan` for a
    // preview; otherwise `reminder` when `now` is more than 90 s after the reminder's prayer time
    // (its fire date plays no part, so a snoozed reminder comes back as `reminder`), else `adhan`.
    static Mode startingMode(const Reminder& reminder, bool isPreview, Date now);

    explicit PauseScreenState(Values values, QObject* parent = nullptr);

    const Reminder& reminder() const { return m_values.reminder; }
    bool isPreview() const { return m_values.isPreview; }
    // The stored mode; see `mode(at)` for the mode of a moment.
    Mode mode() const { return m_values.mode; }
    const PauseVariant& variant() const { return m_values.variant; }
    const PauseContent& content() const { return m_values.content; }
    const PrayerEvent& event() const { return m_values.event; }
    std::optional<Date> endsAt() const { return m_values.endsAt; }
    const Phase& phase() const { return m_values.phase; }

    // The mode at a moment: the stored mode, except `passed` from the end of the prayer's time on
    // (never in a preview, never without an end).
    Mode mode(Date at) const;

    // Stores the phase; tells the views only when it differs from the current one.
    void setPhase(Phase phase);

Q_SIGNALS:
    void phaseChanged();

private:
    Values m_values;
};

} // namespace kestrivalon
