#pragma once

#include <QTimer>

#include "System/CallDetector.h"

namespace kestrivalon {

// A call detector whose microphone and camera the test sets. The camera's answer comes on the
// next turn of the event loop, as the real one's does; `cameraChecks` counts the questions.
class FakeCallDetector final : public CallDetector {
public:
    bool isMicrophoneInUse() const override { return microphoneInUse; }

    void checkCamera(QObject* context, std::function<void(bool)> done) override
    {
        ++cameraChecks;
        QTimer::singleShot(0, context, [done = std::move(done), inUse = cameraInUse] { done(inUse); });
    }

    bool microphoneInUse = false;
    bool cameraInUse = false;
    int cameraChecks = 0;
};

} // namespace kestrivalon
