#pragma once

#include <optional>

#include "System/AudioSnapshot.h"

namespace kestrivalon {

// The state of the default output: whether it is headphones, muted, and its volume. The app model
// asks it before playing a reminder sound with "only in headphones" on; the reminder health check
// warns about a muted or silent output with it. Answers at once from what is already known, never
// after a round trip to the sound server, so it may be asked on the main thread at alert time.
class AudioOutput {
public:
    struct State {
        bool isHeadphones = false;
        bool isMuted = false;
        // The volume as the output reports it, nominally 0 to 1, not clamped; nothing when the
        // output has no volume.
        std::optional<float> volume;

        friend bool operator==(const State&, const State&) = default;
    };

    virtual ~AudioOutput() = default;

    // The default output's state, or nothing when there is no default output or no sound server
    // (the callers take nothing as "not headphones" and warn about it).
    virtual std::optional<State> current() const = 0;

    // The state of the snapshot's default sink; nothing without a snapshot or a default sink.
    static std::optional<State> stateOf(const AudioSnapshot* snapshot);
};

} // namespace kestrivalon
