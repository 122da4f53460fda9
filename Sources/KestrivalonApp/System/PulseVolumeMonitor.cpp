#include "System/PulseVolumeMonitor.h"

#include "System/PulseAudioClient.h"

namespace kestrivalon {

PulseVolumeMonitor::PulseVolumeMonitor(PulseAudioClient& client, QObject* parent)
    : VolumeMonitor(parent)
    , m_client(client)
{
}

void PulseVolumeMonitor::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    connect(&m_client, &PulseAudioClient::snapshotChanged, this, &PulseVolumeMonitor::snapshotChanged);
    m_client.start();
    snapshotChanged();
}

void PulseVolumeMonitor::snapshotChanged()
{
    const AudioSnapshot* snapshot = m_client.snapshot();
    const AudioSnapshot::Sink* sink = snapshot != nullptr ? snapshot->defaultSink() : nullptr;
    if (sink == nullptr) {
        m_sinkName.clear();
        m_filter.forget();
        return;
    }
    const LevelChangeFilter::Reading reading{LevelChangeFilter::clamped(sink->volume), sink->muted};
    if (sink->name != m_sinkName) {
        m_sinkName = sink->name;
        m_filter.remember(reading);
        return;
    }
    if (m_filter.isChange(reading)) {
        Q_EMIT changed(reading.level, reading.muted);
    }
}

} // namespace kestrivalon
