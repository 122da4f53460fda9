#pragma once

#include <QObject>

namespace kestrivalon {

// Follows the volume and mute state of whatever output is the default, and reports only real
// changes (see LevelChangeFilter): never the level it finds when it starts or when the default
// output changes. The level display shows what it reports.
class VolumeMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts following; calling it again does nothing.
    virtual void start() = 0;

Q_SIGNALS:
    // On the main thread; the level is clamped to 0...1.
    void changed(float level, bool muted);
};

} // namespace kestrivalon
