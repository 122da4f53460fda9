#include "System/AudioOutput.h"

namespace kestrivalon {

std::optional<AudioOutput::State> AudioOutput::stateOf(const AudioSnapshot* snapshot)
{
    const AudioSnapshot::Sink* sink = snapshot != nullptr ? snapshot->defaultSink() : nullptr;
    if (sink == nullptr) {
        return std::nullopt;
    }
    return State{
        .isHeadphones = AudioSnapshot::isHeadphones(*sink),
        .isMuted = sink->muted,
        .volume = sink->volume,
    };
}

} // namespace kestrivalon
