#include "System/PulseAudioOutput.h"

#include "System/PulseAudioClient.h"

namespace kestrivalon {

PulseAudioOutput::PulseAudioOutput(PulseAudioClient& client)
    : m_client(client)
{
    m_client.start();
}

std::optional<AudioOutput::State> PulseAudioOutput::current() const
{
    return stateOf(m_client.snapshot());
}

} // namespace kestrivalon
