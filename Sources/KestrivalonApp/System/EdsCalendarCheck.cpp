#include "System/EdsCalendarCheck.h"

#include <utility>

#include <QLoggingCategory>
#include <QStandardPaths>

namespace kestrivalon {

namespace {

// The span read around an asked range: the minute tick asks from a quarter hour ago to the next
// midnight, so this covers a day of ticks before the span has to move.
constexpr double marginBefore = 6 * 3600.0;
constexpr double marginAfter = 48 * 3600.0;

Q_LOGGING_CATEGORY(lcCalendarCheck, "kestrivalon.calendar")

} // namespace

EdsCalendarCheck::EdsCalendarCheck(QObject* parent)
    : CalendarCheck(parent)
    , m_module("calendar")
{
}

EdsCalendarCheck::EdsCalendarCheck(const std::filesystem::path& module, QObject* parent)
    : CalendarCheck(parent)
    , m_module(module)
{
}

EdsCalendarCheck::~EdsCalendarCheck()
{
    // The worker stops before the QObject goes, so nothing it posts can reach a dead object; what
    // it posted already is dropped with the object.
    m_worker.reset();
}

bool EdsCalendarCheck::isAvailable() const
{
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
               QStringLiteral("dbus-1/services/org.gnome.evolution.dataserver.Sources5.service"))
                .isEmpty()
        && workerMaker() != nullptr;
}

MakeCalendarWorker* EdsCalendarCheck::workerMaker() const
{
    return m_module.entry<MakeCalendarWorker>(calendarWorkerEntry, lcCalendarCheck(), "The calendars cannot be read");
}

void EdsCalendarCheck::requestAccess(std::function<void(bool granted)> completion)
{
    if (!isAvailable() || m_access == Access::granted) {
        const bool granted = m_access == Access::granted && isAvailable();
        QMetaObject::invokeMethod(
            this, [completion = std::move(completion), granted] { completion(granted); }, Qt::QueuedConnection);
        return;
    }
    m_completions.push_back(std::move(completion));
    ensureConnecting();
}

void EdsCalendarCheck::startObserving()
{
    if (isAvailable()) {
        ensureConnecting();
    }
}

std::vector<BusyInterval> EdsCalendarCheck::busyIntervals(Date from, Date to)
{
    if (!(from < to) || !isAvailable()) {
        return {};
    }
    ensureConnecting();
    if (!m_watched || from < m_watched->first || m_watched->second < to) {
        m_watched = std::pair(from - marginBefore, to + marginAfter);
        m_worker->watch(m_watched->first, m_watched->second);
    }
    if (m_access != Access::granted || !m_snapshot) {
        return {};
    }
    std::vector<BusyInterval> result;
    for (const BusyInterval& interval : m_snapshot->intervals) {
        if (interval.start < to && from < interval.end) {
            result.push_back(interval);
        }
    }
    return result;
}

void EdsCalendarCheck::ensureConnecting()
{
    if (m_access == Access::asking || m_access == Access::granted) {
        return;
    }
    if (!m_worker) {
        // The callbacks run on the worker thread and hand their values to this object's thread.
        m_worker = workerMaker()(CalendarWorker::Callbacks{
            .accessDecided =
                [this](bool reachable) {
                    QMetaObject::invokeMethod(
                        this, [this, reachable] { accessDecided(reachable); }, Qt::QueuedConnection);
                },
            .snapshotRead =
                [this](CalendarSnapshot snapshot) {
                    QMetaObject::invokeMethod(
                        this, [this, snapshot = std::move(snapshot)]() mutable { snapshotRead(std::move(snapshot)); },
                        Qt::QueuedConnection);
                },
        });
        if (m_watched) {
            m_worker->watch(m_watched->first, m_watched->second);
        }
    }
    m_access = Access::asking;
    m_worker->connect();
}

void EdsCalendarCheck::accessDecided(bool reachable)
{
    m_access = reachable ? Access::granted : Access::denied;
    for (auto& completion : std::exchange(m_completions, {})) {
        completion(reachable);
    }
}

void EdsCalendarCheck::snapshotRead(CalendarSnapshot snapshot)
{
    if (m_snapshot == snapshot) {
        return;
    }
    m_snapshot = std::move(snapshot);
    Q_EMIT changed();
}

} // namespace kestrivalon
