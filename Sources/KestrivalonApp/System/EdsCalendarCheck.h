#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "System/CalendarCheck.h"
#include "System/CalendarWorker.h"
#include "System/OptionalModule.h"

namespace kestrivalon {

// The calendar check on Evolution Data Server (the calendars of GNOME, Evolution and the
// accounts they sync). Reading happens on a worker thread of the calendar module
// (`CalendarWorker`), loaded the first time the calendar is used; the main thread
// keeps a snapshot of the busy events of a span around the asked range and answers from it at
// once. A range the snapshot does not cover is read in the background and announced through
// `changed()`. Nothing touches EDS until access is requested, observing starts or events are
// asked for.
class EdsCalendarCheck final : public CalendarCheck {
    Q_OBJECT

public:
    explicit EdsCalendarCheck(QObject* parent = nullptr);
    // With the calendar module in that file (tests point it elsewhere).
    explicit EdsCalendarCheck(const std::filesystem::path& module, QObject* parent = nullptr);
    ~EdsCalendarCheck() override;

    // Whether Evolution Data Server is installed (its source registry is a D-Bus service of the
    // session) and the calendar module with the libraries it needs: asking loads the module.
    // "Access" on Linux needs no permission; it means that the registry answers.
    bool isAvailable() const override;
    void requestAccess(std::function<void(bool granted)> completion) override;
    void startObserving() override;
    std::vector<BusyInterval> busyIntervals(Date from, Date to) override;

private:
    enum class Access { unknown, asking, granted, denied };

    void ensureConnecting();
    void accessDecided(bool reachable);
    void snapshotRead(CalendarSnapshot snapshot);
    // The module's maker of workers, loading the module the first time; null without one.
    MakeCalendarWorker* workerMaker() const;

    mutable OptionalModule m_module;
    std::unique_ptr<CalendarWorker> m_worker;
    Access m_access = Access::unknown;
    std::vector<std::function<void(bool)>> m_completions;
    std::optional<CalendarSnapshot> m_snapshot;
    // The span last asked of the worker; a range inside it is not asked again.
    std::optional<std::pair<Date, Date>> m_watched;
};

} // namespace kestrivalon
