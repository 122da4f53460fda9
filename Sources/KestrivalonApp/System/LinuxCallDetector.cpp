#include "System/LinuxCallDetector.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include "System/CameraScan.h"
#include "System/PulseAudioClient.h"

namespace kestrivalon {

LinuxCallDetector::LinuxCallDetector(PulseAudioClient& client, std::filesystem::path processFolder)
    : m_client(client)
    , m_processFolder(std::move(processFolder))
{
    m_client.start();
}

bool LinuxCallDetector::isMicrophoneInUse() const
{
    const AudioSnapshot* snapshot = m_client.snapshot();
    return snapshot != nullptr && snapshot->isMicrophoneInUse();
}

void LinuxCallDetector::checkCamera(QObject* context, std::function<void(bool)> done)
{
    // The guard is only read on the main thread, where the answer is handed back.
    QThreadPool::globalInstance()->start(
        [folder = m_processFolder, guard = QPointer<QObject>(context), done = std::move(done)]() mutable {
            const bool inUse = CameraScan::isCameraInUse(folder);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard = std::move(guard), done = std::move(done), inUse] {
                    if (guard) {
                        done(inUse);
                    }
                },
                Qt::QueuedConnection);
        });
}

} // namespace kestrivalon
