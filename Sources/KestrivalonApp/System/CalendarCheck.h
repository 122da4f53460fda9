#pragma once

#include <functional>
#include <vector>

#include <QObject>

#include "Calendar/BusyInterval.h"
#include "Support/Date.h"

namespace kestrivalon {

// The application's read-only window on the user's calendars, for the warning that a busy event
// overlaps a prayer. It never writes to a calendar. Everything is called and answered on the main
// thread; nothing here blocks.
class CalendarCheck : public QObject {
    Q_OBJECT

public:
    // Whether the calendar warning can be offered at all on this system.
    virtual bool isAvailable() const = 0;

    // Asks for access to the calendars; the answer comes later on the main thread (at once, in a
    // later turn of the event loop, when the answer is already known). False without access.
    virtual void requestAccess(std::function<void(bool granted)> completion) = 0;

    // Starts watching the calendars for changes; a second call does nothing. There is no way to
    // stop: the owner's refresh checks its own setting.
    virtual void startObserving() = 0;

    // The busy events that overlap the range, from what is known now, ordered by start. Empty
    // without access or when the start is not before the end. All-day, cancelled, free and
    // tentative events are left out.
    virtual std::vector<BusyInterval> busyIntervals(Date from, Date to) = 0;

Q_SIGNALS:
    // The calendars changed, or events that were not yet known arrived: ask again.
    void changed();

protected:
    explicit CalendarCheck(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace kestrivalon
