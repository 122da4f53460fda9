#pragma once

#include "System/AudioOutput.h"

namespace kestrivalon {

// An audio output whose state the test sets; nothing (no output, no server) by default.
class FakeAudioOutput final : public AudioOutput {
public:
    std::optional<State> current() const override
    {
        ++reads;
        return state;
    }

    std::optional<State> state;
    mutable int reads = 0;
};

} // namespace kestrivalon
