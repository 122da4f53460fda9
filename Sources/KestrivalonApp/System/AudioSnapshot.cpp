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
    // Only the default input counts: a second microphone, a webcam's or a virtual source that some
    // program records is not taken for a call.
    const auto input = std::ranges::find(sources, defaultSourceName, &Source::name);
    if (defaultSourceName.empty() || input == sources.end() || input->isMonitor) {
        return false;
    }
    return std::ranges::any_of(recordings, [index = input->index](const Recording& recording) {
        return recording.source == index && !recording.corked && recording.resampleMethod != "peaks";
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
