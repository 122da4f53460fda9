// The prayer question and the tracker's marks: asking about the prayer that just ended, the
// automatic marks of ended prayers, the ask-later after the pause screen and the windows' marks.

#include "Model/AppModel.h"

#include <algorithm>
#include <iterator>
#include <vector>
#include <utility>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include "Settings/UserDefaults.h"
#include "System/HapticFeedback.h"
#include "System/IdleTimeProbe.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

// Ended prayers are marked at most this far back.
constexpr double endCheckReach = 86'400;
// Automatic marks are remembered this long after the prayer's time.
constexpr double autoMarkMemory = 172'800;
constexpr double questionDismissDelay = 900;
// After a prayed answer, the tasbih offer stays this long.
constexpr double offerDismissDelay = 12;
constexpr double askLaterDelay = 600;
constexpr double askLaterTolerance = 10;
// Longer without input, the user is away: ask again this much later.
constexpr double awayAfter = 60;
constexpr double awayRetry = 60;

} // namespace

bool AppModel::isUnanswered(const PrayerEvent& event) const
{
    // An automatic mark of this run can still be answered.
    const std::optional<PrayerAnswer> answer = m_prayerLog.answer(event);
    return !answer || (*answer == PrayerAnswer::notPrayed && m_autoMarked.contains(event));
}

void AppModel::recordAnswer(PrayerAnswer answer, const PrayerEvent& event)
{
    changePrayerLog([&](PrayerLog& log) { return log.record(answer, event); });
    m_autoMarked.erase(event);
}

void AppModel::updatePrayerQuestion(const std::optional<PrayerEvent>& current, const PrayerClock& clock)
{
    // The first comparison after launch, or after the prayer inputs changed, never asks.
    if (!m_hasQuestionBaseline) {
        m_hasQuestionBaseline = true;
        m_lastCurrent = current;
        return;
    }
    if (!current || current == m_lastCurrent) {
        m_lastCurrent = current;
        return;
    }
    const std::optional<PrayerEvent> previous = clock.previousPrayer(*current);
    if (previous && isUnanswered(*previous)) {
        if (m_storedSettings.excusedDays) {
            changePrayerLog([&](PrayerLog& log) { return log.record(PrayerAnswer::excused, *previous); });
        } else {
            m_pendingQuestion = previous;
        }
    }
    m_lastCurrent = current;
}

void AppModel::markEndedPrayers(Date now, const PrayerClock& clock)
{
    // Nothing is marked before a first check is stored.
    bool storeCheck = !m_lastEndCheck;
    if (m_lastEndCheck) {
        const Date from = std::max(*m_lastEndCheck, now - endCheckReach);
        const bool excused = m_storedSettings.excusedDays;
        const std::vector<PrayerEvent> ended = clock.prayersEnded(from, now);
        // The stored check only has to move past each prayer's end: a later run then starts
        // after it. Between two ends it would tell the next run nothing new, so an idle minute
        // writes nothing.
        storeCheck = !ended.empty();
        std::vector<PrayerEvent> unanswered;
        std::ranges::copy_if(ended, std::back_inserter(unanswered),
            [this](const PrayerEvent& event) { return !m_prayerLog.answer(event); });
        if (!unanswered.empty()) {
            // One change of the tracker for all of them: it is saved whole.
            changePrayerLog([&](PrayerLog& log) {
                for (const PrayerEvent& event : unanswered) {
                    log.record(excused ? PrayerAnswer::excused : PrayerAnswer::notPrayed, event);
                }
                return true;
            });
            for (const PrayerEvent& event : unanswered) {
                if (excused) {
                    m_autoMarked.erase(event);
                } else {
                    m_autoMarked.insert(event);
                }
            }
        }
        const Date forgotten = now - autoMarkMemory;
        std::erase_if(m_autoMarked, [forgotten](const PrayerEvent& event) { return !(event.date > forgotten); });
    }
    m_lastEndCheck = now;
    if (storeCheck) {
        UserDefaults& defaults = m_services.defaults;
        writeOwn([&defaults, now] { return defaults.set(now.toJson(), trackerEndCheckKey); });
    }
}

void AppModel::showPendingQuestionIfIdle()
{
    if (!m_pendingQuestion || m_notchState != NotchState::collapsed()) {
        return;
    }
    const PrayerEvent event = *std::exchange(m_pendingQuestion, std::nullopt);
    if (!isUnanswered(event)) {
        return;
    }
    cancelHoverTask();
    const NotchState question = NotchState::prayerQuestion(event);
    setState(question);
    const bool early = m_earlyQuestion == event;
    assign(m_questionIsEarly, early, &AppModel::questionIsEarlyChanged);
    if (early) {
        m_earlyQuestion.reset();
    }
    m_questionIsLate = m_lateQuestion == event;
    if (m_questionIsLate) {
        m_lateQuestion.reset();
    }
    scheduleAutoDismiss(question, questionDismissDelay);
}

void AppModel::answerQuestion(PrayerAnswer answer)
{
    if (m_notchState.kind() != NotchState::Case::prayerQuestion || m_questionOffersTasbih) {
        return;
    }
    const PrayerEvent event = *m_notchState.event();
    m_autoDismissStep.cancel();
    // The prayer's time may still run: an early question records only a prayer prayed.
    if (m_questionIsEarly && answer != PrayerAnswer::prayed) {
        setState(NotchState::collapsed());
        return;
    }
    recordAnswer(answer == PrayerAnswer::prayed && m_questionIsLate ? PrayerAnswer::late : answer, event);
    if (answer != PrayerAnswer::prayed) {
        setState(NotchState::collapsed());
        return;
    }
    m_services.haptics.perform(HapticFeedback::Pattern::generic);
    assign(m_questionOffersTasbih, true, &AppModel::questionOffersTasbihChanged);
    scheduleAutoDismiss(m_notchState, offerDismissDelay);
}

void AppModel::goingToPray(const Reminder& reminder)
{
    m_snoozeStep.cancel();
    stopAlert();
    PrayerEvent event = reminder.event();
    if (reminder.kind != ReminderKind::prayerTime && m_status && m_status->current) {
        event = *m_status->current;
    }
    scheduleAskLater(event, m_services.clock.now() + askLaterDelay);
}

void AppModel::prayingLate(const PrayerEvent& event)
{
    m_snoozeStep.cancel();
    stopAlert();
    m_lateQuestion = event;
    scheduleAskLater(event, m_services.clock.now() + askLaterDelay);
}

void AppModel::scheduleAskLater(const PrayerEvent& event, Date at)
{
    m_askLaterStep.start(at - m_services.clock.now(), askLaterTolerance, [this, event] { askLaterFired(event); });
}

void AppModel::askLaterFired(const PrayerEvent& event)
{
    if (m_lateQuestion == event) {
        if (!isUnanswered(event)) {
            m_lateQuestion.reset();
            return;
        }
    } else if (m_prayerLog.answer(event) || !m_status || m_status->current != event) {
        return;
    }
    // A user away from the keyboard and mouse is asked once they are back. An idle time the
    // platform cannot tell counts as present.
    const std::optional<double> idle = m_services.idleTimeProbe.secondsSinceLastInput();
    if (idle && *idle > awayAfter) {
        scheduleAskLater(event, m_services.clock.now() + awayRetry);
        return;
    }
    m_earlyQuestion = event;
    m_pendingQuestion = event;
    showPendingQuestionIfIdle();
}

void AppModel::markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event)
{
    if (!event) {
        event = reminder.event();
        if (reminder.kind != ReminderKind::prayerTime && m_status && m_status->current) {
            event = m_status->current;
        }
    }
    recordAnswer(PrayerAnswer::prayed, *event);
    if (m_lateQuestion == event) {
        m_lateQuestion.reset();
    }
    if (m_pendingQuestion == event) {
        m_pendingQuestion.reset();
    }
    if (m_earlyQuestion == event) {
        m_earlyQuestion.reset();
        m_askLaterStep.cancel();
    }
    m_services.haptics.perform(HapticFeedback::Pattern::generic);
    stopAlert();
}

void AppModel::setMark(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day)
{
    const std::optional<PrayerAnswer> old = m_prayerLog.answer(prayer, day);
    changePrayerLog([&](PrayerLog& log) { return log.set(answer, prayer, day); });
    std::erase_if(m_autoMarked, [&](const PrayerEvent& event) { return event.prayer == prayer && event.day == day; });

    // Only a new made-up mark counts; clearing or changing one never raises the count.
    if (answer == PrayerAnswer::madeUp && old != PrayerAnswer::madeUp && m_storedSettings.prayersToMakeUp > 0) {
        AppSettings settings = m_storedSettings;
        settings.prayersToMakeUp = AppSettings::prayersToMakeUpRange.clamped(settings.prayersToMakeUp - 1);
        applySettings(std::move(settings));
    }
}

// Drops the question's state when the prayer inputs change, so the next comparison only takes a
// new baseline.
void AppModel::resetQuestion()
{
    m_hasQuestionBaseline = false;
    m_pendingQuestion.reset();
    m_earlyQuestion.reset();
    m_lateQuestion.reset();
    m_askLaterStep.cancel();
}

std::optional<QString> AppModel::pastPrayerDayTitle() const
{
    if (!m_status || m_prayerDay.empty() || m_prayerDay.front().day == m_status->today.prayerDay()) {
        return std::nullopt;
    }
    // The weekday of a calendar day is the same in every zone.
    const LocalDay day = m_prayerDay.front().day;
    const QString weekday = QLocale().dayName(QDate(day.year, day.month, day.day).dayOfWeek(), QLocale::LongFormat);
    // The weekday as the language writes it inside a sentence (lower case in French or Spanish); only
    // the title's first letter is raised.
    const QString title = QCoreApplication::translate("AppModel", "%1's prayers",
        "After midnight, the prayers of the day before, e.g. Thursday's prayers")
                              .arg(weekday);
    return title.left(1).toUpper() + title.mid(1);
}

} // namespace kestrivalon
