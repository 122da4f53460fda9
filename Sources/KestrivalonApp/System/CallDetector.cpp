#include "System/CallDetector.h"

#include <QTimer>

namespace kestrivalon {

void CallDetector::checkCall(QObject* context, std::function<void(bool)> done)
{
    if (isMicrophoneInUse()) {
        // Delivered the same way as the camera's answer, so callers see one behaviour.
        QTimer::singleShot(0, context, [done = std::move(done)] { done(true); });
        return;
    }
    checkCamera(context, std::move(done));
}

} // namespace kestrivalon
