#pragma once

#include <QObject>

#include <functional>

namespace kestrivalon {

// Tells whether a call seems to be in progress: a microphone or a camera in use by any program.
// While one is, the app model holds back reminder sounds and the pause screen.
class CallDetector {
public:
    virtual ~CallDetector() = default;

    // Someone records from a microphone; answered at once from what is already known (false when
    // nothing is known).
    virtual bool isMicrophoneInUse() const = 0;

    // Whether a camera is in use; the answer comes later, on the main thread, through `done`,
    // unless `context` is gone by then. It never blocks the caller; false on any failure.
    virtual void checkCamera(QObject* context, std::function<void(bool)> done) = 0;

    // A call is in progress when the microphone is in use or, only when it is not, a camera is.
    // The answer always comes later on the main thread, unless `context` is gone by then.
    void checkCall(QObject* context, std::function<void(bool)> done);
};

} // namespace kestrivalon
