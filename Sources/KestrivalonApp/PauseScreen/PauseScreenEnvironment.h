#pragma once

namespace kestrivalon {

class Clock;
class Scheduler;

// What the pause screen's views need besides the model and the showing: the wall clock and its
// timers (the question moves on at each whole minute) and whether motion is to be reduced.
struct PauseScreenEnvironment {
    const Clock& clock;
    Scheduler& scheduler;
    bool reduceMotion = false;
};

} // namespace kestrivalon
