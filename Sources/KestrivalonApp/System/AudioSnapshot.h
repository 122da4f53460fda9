#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrivalon {

// What the sound server last told about its devices and recordings: the copy that the audio
// layers read at once instead of asking the server. Holds plain values only.
struct AudioSnapshot {
    // The port types of the sound server (its device port type numbers) that the rules look at.
    enum PortType : std::uint32_t {
        unknownPort = 0,
        headphonesPort = 3,
        headsetPort = 6,
    };

    struct Sink {
        std::uint32_t index = 0;
        std::string name{};
        // The mean of the channel volumes, 1 at the server's normal volume (it may exceed 1).
        float volume = 0;
        bool muted = false;
        // The "device.bus" property: "pci" or "platform" for a sound card inside the machine,
        // "bluetooth", "usb" and so on.
        std::string bus{};
        std::string activePortName{};
        std::uint32_t activePortType = unknownPort;

        friend bool operator==(const Sink&, const Sink&) = default;
    };

    struct Source {
        std::uint32_t index = 0;
        std::string name{};
        // A monitor source records what a sink plays, not a microphone.
        bool isMonitor = false;

        friend bool operator==(const Source&, const Source&) = default;
    };

    // One stream that records from a source.
    struct Recording {
        std::uint32_t index = 0;
        std::uint32_t source = 0;
        bool corked = false;
        // "peaks" for the level meters of mixers and sound settings, which only watch the level.
        std::string resampleMethod{};

        friend bool operator==(const Recording&, const Recording&) = default;
    };

    std::string defaultSinkName{};
    std::string defaultSourceName{};
    std::vector<Sink> sinks{};
    std::vector<Source> sources{};
    std::vector<Recording> recordings{};

    // The sink named as the default output, or nothing.
    const Sink* defaultSink() const;

    // Someone records from the default input: a running recording of the source named as the
    // default, other than a level meter. A default that is a monitor (what a sink plays) is no
    // microphone; without a default input nothing is in use.
    bool isMicrophoneInUse() const;

    // Bluetooth output counts whatever the device; the machine's own sound card counts only when
    // its active port is the headphone jack; USB, HDMI and the rest never do.
    static bool isHeadphones(const Sink& sink);

    friend bool operator==(const AudioSnapshot&, const AudioSnapshot&) = default;
};

} // namespace kestrivalon
