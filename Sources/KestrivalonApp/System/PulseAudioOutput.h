#pragma once

#include "System/AudioOutput.h"

namespace kestrivalon {

class PulseAudioClient;

// The audio output read from the sound server connection's current copy. Main thread only, like
// the copy it reads.
class PulseAudioOutput final : public AudioOutput {
public:
    // The client must outlive this object; it is started here.
    explicit PulseAudioOutput(PulseAudioClient& client);

    std::optional<State> current() const override;

private:
    PulseAudioClient& m_client;
};

} // namespace kestrivalon
