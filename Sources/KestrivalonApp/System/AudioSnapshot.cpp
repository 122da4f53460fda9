#include "System/AudioSnapshot.h"

#include <algorithm>

namespace kestrivalon {

const AudioSnapshot::Sink* AudioSnapshot::defaultSink() const
{
    const auto found = std::ranges::find(sinks, defaultSinkName, &Sink::name);
    return found == sinks.end() || defaultSinkName.empty() ? nullptr : &*found;
}

bool AudioSnapshot::isMicrophoneInUse() const
{
    return std::ranges::any_of(recordings, [this](const Recording& recording) {
        if (recording.corked || recording.resampleMethod == "peaks") {
            return false;
        }
        const auto source = std::ranges::find(sources, recording.source, &Source::index);
        return source != sources.end() && !source->isMonitor;
    });
}

bool AudioSnapshot::isHeadphones(const Sink& sink)
{
    if (sink.bus == "bluetooth") {
        return true;
    }
    if (sink.bus != "pci" && sink.bus != "platform") {
        return false;
    }
    if (sink.activePortType == headphonesPort || sink.activePortType == headsetPort) {
        return true;
    }
    // Servers older than port types name the jack's port instead.
    return sink.activePortType == unknownPort && sink.activePortName.find("headphone") != std::string::npos;
}

} // namespace kestrivalon
