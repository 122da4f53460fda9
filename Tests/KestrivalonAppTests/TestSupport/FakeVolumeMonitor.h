#pragma once

#include "System/VolumeMonitor.h"

namespace kestrivalon {

// A volume monitor that reports what the test tells it to; `starts` counts start().
class FakeVolumeMonitor final : public VolumeMonitor {
public:
    void start() override { ++starts; }
    void report(float level, bool muted) { Q_EMIT changed(level, muted); }

    int starts = 0;
};

} // namespace kestrivalon
