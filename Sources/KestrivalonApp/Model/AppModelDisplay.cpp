// Ready-made display values. None is stored: each is computed from the model's values when a
// view reads it, so a view redraws when one of those values signals a change.

#include "Model/AppModel.h"

#include <QLocale>

#include <unicode/locid.h>

#include "Format/PrayerTimeFormatter.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

// A prayer whose time ends within this many seconds, unmarked, is flagged in the ears.
constexpr double endingSoon = 600;

icu::Locale currentLocale()
{
    return icu::Locale(QLocale().name().toUtf8().constData());
}

} // namespace

QString AppModel::menuSummary() const
{
    if (!m_storedSettings.location) {
        return tr("Set your location in Settings");
    }
    if (!m_status) {
        return tr("Prayer times unavailable");
    }
    const PrayerEvent& next = m_status->next;
    // Read from the clock now: the menu may open well after the last recompute.
    const double timeLeft = next.date - m_services.clock.now();
    const QString name = m_services.texts.prayerName(next.prayer, m_storedSettings.discreetNames);
    const QString countdown = m_services.texts.countdown(timeLeft, CountdownStyle::compact);
    //: Menu bar menu: the next prayer and the time left, e.g. Next: Asr in 1h 23m
    return tr("Next: %1 in %2").arg(name, countdown);
}

QString AppModel::timeText(Date date) const
{
    return QString::fromStdString(PrayerTimeFormatter::string(date, locationTimeZone(), currentLocale()));
}

QString AppModel::locationName() const
{
    if (!m_storedSettings.location) {
        return tr("No location");
    }
    return QString::fromStdString(m_storedSettings.location->name);
}

std::optional<MosqueDay> AppModel::mosqueToday() const
{
    const auto& timetable = m_storedSettings.mosqueTimetable;
    if (!timetable || !m_storedSettings.useMosqueTimetable) {
        return std::nullopt;
    }
    if (!m_status) {
        return std::nullopt;
    }
    // The rows are days of the zone; the prayer day (yesterday's until Fajr after a late Isha)
    // lies as far from today's zone day as its prayer day does.
    LocalDay day = m_status->today.day;
    if (!m_prayerDay.empty()) {
        day = day.adding(m_status->today.prayerDay().days(m_prayerDay.front().day));
    }
    const auto row = timetable->days.find(day);
    if (row == timetable->days.end()) {
        return std::nullopt;
    }
    return row->second;
}

QString AppModel::dayAndTimeText(Date date) const
{
    const TimeZone zone = locationTimeZone();
    const int days = LocalDay::containing(m_now, zone).days(LocalDay::containing(date, zone));
    const QString time = timeText(date);
    if (days == 0) {
        return tr("Today at %1").arg(time);
    }
    if (days == 1) {
        return tr("Tomorrow at %1").arg(time);
    }
    //: A time on a later day
    return tr("At %1").arg(time);
}

std::optional<TasbihSession> AppModel::collapsedTasbih() const
{
    if (m_presentedState != NotchState::collapsed() || !m_tasbih || m_tasbih->isFinished()
        || m_tasbih->totalCount() < 1) {
        return std::nullopt;
    }
    return m_tasbih;
}

std::optional<LevelHUD> AppModel::collapsedHUD() const
{
    // A running tasbih in the ear keeps the level display out.
    if (m_presentedState != NotchState::collapsed() || collapsedTasbih()) {
        return std::nullopt;
    }
    return m_hud;
}

std::optional<PrayerEvent> AppModel::endingUnmarkedPrayer() const
{
    if (m_storedSettings.excusedDays || !m_status || !m_status->current || !m_status->currentEndsAt) {
        return std::nullopt;
    }
    // Measured from the instant of the status, not the clock's now.
    const double timeLeft = *m_status->currentEndsAt - m_status->now;
    if (timeLeft > 0 && timeLeft <= endingSoon && !m_prayerLog.answer(*m_status->current)) {
        return m_status->current;
    }
    return std::nullopt;
}

} // namespace kestrivalon
