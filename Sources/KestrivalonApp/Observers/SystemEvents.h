#pragma once

#include <QObject>

namespace kestrivalon {

// The system events the application model reacts to, as signals. This base class only carries
// the signals: the model's tests emit them by hand. `SystemEventSources` is the real one,
// which starts watching the system when the model calls `start()`.
class SystemEvents : public QObject {
    Q_OBJECT

public:
    explicit SystemEvents(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    // Begins watching; the model calls it once, from its own start.
    virtual void start() { }

Q_SIGNALS:
    // The machine woke from a sleep.
    void systemWoke();
    // The screens went dark, and came back.
    void screensSlept();
    void screensWoke();
    // The system's time zone is another one now.
    void timeZoneChanged();
    // Local midnight passed in the system's zone.
    void dayChanged();
    // A screen came, went, or changed its size or place.
    void screenParametersChanged();
};

} // namespace kestrivalon
