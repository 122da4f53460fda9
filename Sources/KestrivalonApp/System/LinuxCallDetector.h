#pragma once

#include <filesystem>

#include "System/CallDetector.h"

namespace kestrivalon {

class PulseAudioClient;

// The call detector of a Linux desktop: the microphone from the sound server connection's current
// copy (a running recording of a source that is not a monitor), the camera from a scan of the
// processes' open files on a worker thread.
class LinuxCallDetector final : public CallDetector {
public:
    // The client must outlive this object; it is started here.
    explicit LinuxCallDetector(PulseAudioClient& client, std::filesystem::path processFolder = "/proc");

    bool isMicrophoneInUse() const override;
    void checkCamera(QObject* context, std::function<void(bool)> done) override;

private:
    PulseAudioClient& m_client;
    std::filesystem::path m_processFolder;
};

} // namespace kestrivalon
