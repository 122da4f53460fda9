#pragma once

#include <string>

#include "System/LevelChangeFilter.h"
#include "System/VolumeMonitor.h"

namespace kestrivalon {

class PulseAudioClient;

// The volume monitor over the sound server's copy of its devices: it binds to the default sink
// silently whenever the default sink (or the connection) changes, and reports the changes of the
// bound sink's volume and mute state.
class PulseVolumeMonitor final : public VolumeMonitor {
    Q_OBJECT

public:
    // The client must outlive the monitor; start() starts it too.
    explicit PulseVolumeMonitor(PulseAudioClient& client, QObject* parent = nullptr);

    void start() override;

private:
    void snapshotChanged();

    PulseAudioClient& m_client;
    bool m_started = false;
    // The sink bound to; empty when none.
    std::string m_sinkName;
    LevelChangeFilter m_filter;
};

} // namespace kestrivalon
