// The reminder engine: the processing pass, presenting with its gates, the reminders kept back
// for later, snoozing, stopping and the pause screen's questions.
//
// The call detector answers later (the camera is read off the main thread), so what depends on
// a call (the alert's sound, the pause screen, a kept-back reminder) happens when its answer
// comes, and only while the notch still shows what asked.

#include "Model/AppModel.h"

#include <algorithm>
#include <utility>

#include "Prayer/PrayerTimesCalculator.h"
#include "System/CallDetector.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

// A pass after a longer gap is a wake: only the missed alert is shown, quietly.
constexpr double maximumGap = 150;
// Fired ids are forgotten this long after their fire date.
constexpr double firedMemory = 172'800;
// Fifteen minutes, in seconds.
constexpr double alertDismissDelay = 900;
constexpr double fridayDismissDelay = 60;
// The snooze timer may come this late.
constexpr double snoozeTolerance = 1;

// How long a note stays, by its kind.
double noteDismissDelay(ReminderKind kind)
{
    switch (kind) {
    case ReminderKind::preReminder:
        return 10;
    case ReminderKind::iqamah:
    case ReminderKind::suhoor:
    case ReminderKind::endOfTime:
        return 30;
    // Of these, only adhkar and sunnahFast get here and stay 60 s; present gives prayerTime and
    // friday their own delays and returns earlier.
    case ReminderKind::adhkar:
    case ReminderKind::sunnahFast:
    case ReminderKind::prayerTime:
    case ReminderKind::friday:
        break;
    }
    return 60;
}

} // namespace

// A stored timetable is passed on only while its setting is on; otherwise the calculator gets
// none. The time zone is read at each call, so a clock made after a zone change follows it.
PrayerClock AppModel::makeClock(const Location& location) const
{
    std::optional<MosqueTimetable> timetable;
    if (m_storedSettings.useMosqueTimetable) {
        timetable = m_storedSettings.mosqueTimetable;
    }
    return PrayerClock(PrayerTimesCalculator(
        location, m_storedSettings.prayer, std::move(timetable), m_services.clock.currentTimeZone()));
}

// Handles what fell due since the last pass. A gap of exactly 150 s still counts as normal; at 151
// s it is treated as a wake. Reminders are marked as fired before they are presented, so one that
// present turns away is not tried again by the next pass.
void AppModel::processReminders(Date now)
{
    if (const std::optional<ReminderPlanner> planner = makePlanner()) {
        const Date lastCheck = m_lastCheck;
        if (now - lastCheck <= maximumGap) {
            // A clock set back starts the window at now; the ids of the hour it went back over
            // are still in the fired table.
            std::vector<Reminder> due;
            // The window reaches one second past now, so a timer that runs slightly early still
            // finds its reminder. The next pass starts at this pass's now and covers that second
            // again; hasFired drops the repeat.
            for (Reminder& reminder : planner->reminders(std::min(lastCheck, now), now + 1)) {
                if (!hasFired(reminder)) {
                    due.push_back(std::move(reminder));
                }
            }
            if (!due.empty()) {
                // All due reminders are marked but only the last is shown, so several in one pass
                // do not replace each other on screen.
                markFired(due);
                present(due.back(), false);
            }
        } else {
            // Searched from the back, so the last unfired Friday reminder of the gap wins. It is
            // only kept as pending here; showPendingFridayIfFree decides later whether it still
            // applies.
            const std::vector<Reminder> gap = planner->reminders(lastCheck, now + 1);
            const auto friday = std::find_if(gap.rbegin(), gap.rend(), [&](const Reminder& reminder) {
                return reminder.kind == ReminderKind::friday && reminder.fireDate > lastCheck
                    && !hasFired(reminder);
            });
            if (friday != gap.rend()) {
                markFired({*friday});
                m_pendingFriday = *friday;
            }
            const std::optional<Reminder> missed = planner->missedReminder(lastCheck, now);
            if (missed && !hasFired(*missed)) {
                markFired({*missed});
                present(*missed, true);
            }
        }
    }
    // Moves on even without a planner, so the time spent without one is not replayed as a long gap
    // once there is one.
    assign(m_lastCheck, now, &AppModel::lastCheckChanged);
    scheduleReminderTimer(now);
}

void AppModel::markFired(const std::vector<Reminder>& reminders)
{
    for (const Reminder& reminder : reminders) {
        m_firedReminders.emplace(reminder.id, reminder.fireDate);
    }
    // 172,800 s is 48 hours, counted back from the clock. Pruning at each marking keeps the table
    // from growing without end.
    const Date oldest = m_services.clock.now() - firedMemory;
    std::erase_if(m_firedReminders, [oldest](const auto& entry) { return !(entry.second > oldest); });
}

// Id and fire date must both match, so a reminder whose time has moved, say after a settings
// change, counts as new.
bool AppModel::hasFired(const Reminder& reminder) const
{
    return m_firedReminders.contains({reminder.id, reminder.fireDate});
}

// Runs the gates first, then shows an alert for a prayer time or a note for the other kinds.
// Quietly means no sound and no pause screen; the notch still changes.
void AppModel::present(const Reminder& reminder, bool quietly)
{
    const AppSettings& settings = m_storedSettings;
    const ReminderKind kind = reminder.kind;
    // Goes before the excused-days gate because showPendingFridayIfFree has its own rule for those
    // days.
    if (kind == ReminderKind::friday) {
        m_pendingFriday = reminder;
        showPendingFridayIfFree(m_services.clock.now());
        return;
    }
    if (settings.excusedDays && kind != ReminderKind::adhkar) {
        return;
    }
    // These two give way to whatever the notch shows and are dropped, not kept for later.
    if ((kind == ReminderKind::adhkar || kind == ReminderKind::sunnahFast) && m_notchState != NotchState::collapsed()) {
        return;
    }
    // Any answer in the log silences this one, not only a prayer marked as prayed.
    if (kind == ReminderKind::endOfTime && m_prayerLog.answer(reminder.prayer, reminder.day)) {
        return;
    }
    if (m_screensAsleep
        && (kind == ReminderKind::preReminder || kind == ReminderKind::prayerTime || kind == ReminderKind::endOfTime)) {
        // One slot only: a later reminder overwrites an earlier one, so the wake shows the latest.
        m_unseenWhileScreensAsleep = reminder;
        // The alert still sounds; the notes wait for the wake.
        if (kind != ReminderKind::prayerTime) {
            return;
        }
    }

    cancelHoverTask();
    // Both notes of what is being interrupted must be taken before setState replaces it.
    // closeReminder brings the tasbih back, and setState offers the question again once the notch
    // is collapsed.
    if (m_notchState == NotchState::tasbih()) {
        m_tasbihInterrupted = true;
    }
    if (m_notchState.kind() == NotchState::Case::prayerQuestion) {
        m_pendingQuestion = m_notchState.event();
    }

    if (kind == ReminderKind::prayerTime) {
        const NotchState alert = NotchState::alert(reminder);
        setState(alert);
        scheduleAutoDismiss(alert, alertDismissDelay);
        if (quietly) {
            return;
        }
        // When neither setting depends on a call, the sound starts at once instead of waiting for
        // the detector.
        if (!settings.reminders.silentDuringCalls() && !settings.pauseScreen) {
            playSound(settings.reminders.sound(reminder.prayer), false);
            return;
        }
        m_services.callDetector.checkCall(this, [this, reminder, alert](bool call) {
            if (m_notchState != alert) {
                return;
            }
            // Read again, as the settings may have changed while the answer was awaited.
            const AppSettings& current = m_storedSettings;
            if (call && current.reminders.silentDuringCalls()) {
                m_silencedForCall = reminder;
            } else {
                playSound(current.reminders.sound(reminder.prayer), false);
            }
            // A call holds back the pause screen even when silence during calls is off: the sound
            // then plays, but the screen stays away.
            if (current.pauseScreen && !call) {
                Q_EMIT pauseScreenRequested(reminder, false);
            }
        });
        return;
    }

    // No note replaces an alert.
    if (m_notchState.kind() == NotchState::Case::alert) {
        // Placed after the prayer-time branch, so a new alert can still replace an old one.
        return;
    }
    const NotchState note = NotchState::preReminder(reminder);
    setState(note);
    if (kind == ReminderKind::endOfTime && settings.pauseScreen && !quietly) {
        // Notes never sound; the pause screen waits only for the call check.
        m_services.callDetector.checkCall(this, [this, reminder, note](bool call) {
            if (!call && m_notchState == note && m_storedSettings.pauseScreen) {
                Q_EMIT pauseScreenRequested(reminder, false);
            }
        });
    }
    scheduleAutoDismiss(note, noteDismissDelay(kind));
}

// The flag is cleared before setState, so the return to the tasbih happens once. If the tasbih was
// ended in the meantime, the notch collapses instead.
void AppModel::closeReminder()
{
    if (m_tasbihInterrupted) {
        m_tasbihInterrupted = false;
        setState(m_tasbih ? NotchState::tasbih() : NotchState::collapsed());
        return;
    }
    setState(NotchState::collapsed());
}

// Forgets the silenced reminder too, or the stopped alert would come back after the call. Sound
// and timer stop in any state, but only an alert or a note is closed.
void AppModel::stopAlert()
{
    m_silencedForCall.reset();
    stopSound();
    m_autoDismissStep.cancel();
    const NotchState::Case shown = m_notchState.kind();
    if (shown == NotchState::Case::alert || shown == NotchState::Case::preReminder) {
        closeReminder();
    }
}

void AppModel::snooze(std::optional<std::int64_t> minutes)
{
    if (m_notchState.kind() != NotchState::Case::alert) {
        return;
    }
    // Copied before closeReminder changes the state that holds it.
    const Reminder reminder = *m_notchState.reminder();
    m_silencedForCall.reset();
    stopSound();
    m_autoDismissStep.cancel();

    // The snooze the alert card offers and the one done agree: never under a minute.
    const std::int64_t count = std::max<std::int64_t>(1, minutes.value_or(m_storedSettings.reminders.snoozeMinutes()));
    // A request for 0 minutes has become 1 above, giving a delay of 60 s.
    const double delay = static_cast<double>(count) * 60;
    const Date due = m_services.clock.now() + delay;
    m_snoozeStep.start(delay, snoozeTolerance, [this, reminder, due] { snoozeFired(reminder, due); });
    closeReminder();
}

// Calls present directly, past the fired table, which already holds this reminder and would block
// it. A snooze due at 13:05:00 still sounds at 13:07:30 and is quiet from then on.
void AppModel::snoozeFired(const Reminder& reminder, Date due)
{
    // Far past its time, the machine slept through it: shown without sound.
    present(reminder, m_services.clock.now() - due > maximumGap);
}

void AppModel::showAfterCallIfNeeded()
{
    if (!m_silencedForCall) {
        return;
    }
    m_services.callDetector.checkCall(this, [this, reminder = *m_silencedForCall](bool call) {
        // The slot may have been cleared or refilled while the answer was awaited. During a call
        // it stays filled, so a later attempt can show it.
        if (m_silencedForCall != reminder || call) {
            return;
        }
        const PrayerEvent event = reminder.event();
        // Pointless once another prayer is current or this one is marked as prayed, so it is
        // dropped.
        if (!m_status || m_status->current != event || m_prayerLog.isPrayed(event)) {
            m_silencedForCall.reset();
            return;
        }
        if (m_notchState.kind() == NotchState::Case::alert) {
            // Its own alert is still up; another one's keeps it waiting.
            if (m_notchState.reminder()->id == reminder.id) {
                m_silencedForCall.reset();
            }
            return;
        }
        // Cleared first, then shown without sound. Any other state leaves the reminder waiting.
        if (m_notchState == NotchState::collapsed()) {
            m_silencedForCall.reset();
            present(reminder, true);
        }
    });
}

bool AppModel::fridayNoteFits() const
{
    return m_notchState == NotchState::collapsed() && !m_screensAsleep
        && !(m_isHiddenByFullScreen && m_isHiddenByFullScreen());
}

void AppModel::showPendingFridayIfFree(Date now)
{
    if (!m_pendingFriday) {
        return;
    }
    const Reminder reminder = *m_pendingFriday;
    // Dropped from the prayer time itself onward, and also when there is no status or the prayer
    // day is no longer the reminder's.
    if (!(now < reminder.prayerDate) || !m_status || m_status->today.prayerDay() != reminder.day) {
        m_pendingFriday.reset();
        return;
    }
    if (m_storedSettings.excusedDays && reminder.fridayMoment() == FridayMoment::beforeJumuah) {
        m_pendingFriday.reset();
        return;
    }
    // Not dropped, only postponed: the reminder stays pending for the next attempt.
    if (!fridayNoteFits()) {
        return;
    }
    m_services.callDetector.checkCall(this, [this, reminder](bool call) {
        // Everything is tested again because the answer comes later. If two checks are under way,
        // the first to show the note clears the slot, and the second then finds no match and
        // stops.
        if (call || m_pendingFriday != reminder || !fridayNoteFits()) {
            return;
        }
        m_pendingFriday.reset();
        cancelHoverTask();
        const NotchState note = NotchState::friday(reminder);
        setState(note);
        scheduleAutoDismiss(note, fridayDismissDelay);
    });
}

void AppModel::showUnseenReminder(Date now)
{
    if (!m_unseenWhileScreensAsleep) {
        return;
    }
    // Emptied before the tests, so the reminder gets one chance whether or not it is shown.
    const Reminder reminder = *std::exchange(m_unseenWhileScreensAsleep, std::nullopt);
    // A note ahead of a prayer is useful until that prayer begins; the other kinds only while
    // their prayer is current and not marked as prayed.
    if (reminder.kind == ReminderKind::preReminder) {
        if (!(now < reminder.prayerDate)) {
            return;
        }
    } else {
        const PrayerEvent event = reminder.event();
        if (!m_status || m_status->current != event || m_prayerLog.isPrayed(event)) {
            return;
        }
    }
    const NotchState::Case shown = m_notchState.kind();
    // Presenting what is already up would restart its dismiss timer.
    if ((shown == NotchState::Case::alert || shown == NotchState::Case::preReminder)
        && m_notchState.reminder()->id == reminder.id) {
        return;
    }
    present(reminder, true);
}

void AppModel::showPrayerTimes()
{
    cancelHoverTask();
    // Only a tasbih that is unfinished and has at least one count survives; an empty or finished
    // one is cleared.
    if (!m_tasbih || m_tasbih->isFinished() || m_tasbih->totalCount() < 1) {
        setTasbih(std::nullopt);
    }
    setState(m_storedSettings.location ? NotchState::expanded() : NotchState::collapsed());
}

bool AppModel::notchShowsAlert(const std::string& reminderId) const
{
    return m_notchState.kind() == NotchState::Case::alert && m_notchState.reminder()
        && m_notchState.reminder()->id == reminderId;
}

AppModel::PauseScreenWindow AppModel::pauseScreenWindow(const Reminder& reminder) const
{
    PrayerEvent event = reminder.event();
    // For these kinds the event's own date may not be the prayer's start: an endOfTime reminder
    // carries the end in prayerDate. The start is therefore taken from the current prayer, or else
    // from today's times if the day matches.
    if (reminder.kind != ReminderKind::prayerTime && m_status) {
        if (m_status->current && m_status->current->prayer == reminder.prayer) {
            event = *m_status->current;
        } else if (m_status->today.prayerDay() == reminder.day) {
            event.date = m_status->today.time(reminder.prayer);
        }
    }
    std::optional<Date> endsAt;
    if (reminder.kind == ReminderKind::endOfTime) {
        endsAt = reminder.prayerDate;
    } else if (m_storedSettings.location) {
        // Without a location the end stays empty.
        endsAt = makeClock(*m_storedSettings.location).endOfTime(event);
    }
    return {event, endsAt};
}

// Uses the current prayer, or the next one if none is current. A requested prayer is taken from
// today's times, except sunrise, which falls back to that choice.
void AppModel::previewPauseScreen(std::optional<PrayerName> prayer)
{
    if (!m_status) {
        return;
    }
    PrayerEvent event = m_status->current.value_or(m_status->next);
    if (prayer && *prayer != PrayerName::sunrise) {
        event = m_status->today.event(*prayer);
    }
    // Built only for the signal: it is neither marked as fired nor shown in the notch.
    const Reminder reminder{
        .id = "preview." + std::string(rawValue(event.prayer)),
        .kind = ReminderKind::prayerTime,
        .prayer = event.prayer,
        .fireDate = m_services.clock.now(),
        .prayerDate = event.date,
        .day = event.day,
    };
    Q_EMIT pauseScreenRequested(reminder, true);
}

} // namespace kestrivalon
