#pragma once

#include "System/BrightnessMonitor.h"

namespace kestrivalon {

// A brightness monitor that reports what the test tells it to; `starts` counts start().
class FakeBrightnessMonitor final : public BrightnessMonitor {
public:
    void start() override { ++starts; }
    void report(float level) { Q_EMIT changed(level); }

    int starts = 0;
};

} // namespace kestrivalon
