#pragma once

#include <QObject>

namespace kestrivalon {

// Follows the brightness of the built-in display and reports only real changes (see
// LevelChangeFilter), never the level it finds when it binds. The level display shows what it
// reports. A machine without a display backlight never reports anything.
class BrightnessMonitor : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts following; calling it again does nothing.
    virtual void start() = 0;

Q_SIGNALS:
    // On the main thread; the level is clamped to 0...1.
    void changed(float level);
};

} // namespace kestrivalon
