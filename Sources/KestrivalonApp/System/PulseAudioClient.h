#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <chrono>

#include "System/AudioSnapshot.h"

struct pa_context;
struct pa_glib_mainloop;

namespace kestrivalon {

// The application's one connection to the sound server (PulseAudio, or PipeWire's server for its
// clients). It runs on the GLib main loop that Qt's event dispatcher drives, makes asynchronous
// calls only, and keeps a copy of the devices and recordings current through the server's change
// events, so that whoever needs the audio state reads it at once. When the server goes away (or
// is not there yet), the copy is dropped and a fresh connection is tried on a retry timer.
class PulseAudioClient : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds retryInterval{2000};

    // An empty server address means the server the user's session names.
    explicit PulseAudioClient(QString server = {}, QObject* parent = nullptr);
    ~PulseAudioClient() override;

    PulseAudioClient(const PulseAudioClient&) = delete;
    PulseAudioClient& operator=(const PulseAudioClient&) = delete;

    // Connects; does nothing when already started.
    void start();

    // The current copy, or nothing while there is no connection or it has not been read in full.
    const AudioSnapshot* snapshot() const { return m_ready ? &m_state : nullptr; }

    // The connection, for playing sounds; nothing unless it is ready.
    pa_context* readyContext() const;

Q_SIGNALS:
    // The copy changed, appeared or went away.
    void snapshotChanged();
    // The connection is about to be dropped: streams made on it must be released now.
    void disconnecting();

private:
    enum Part : std::size_t { serverPart, sinksPart, sourcesPart, recordingsPart, partCount };
    struct Refresh {
        bool inFlight = false;
        bool again = false;
        bool loaded = false;
    };

    void connectToServer();
    void dropContext();
    void contextStateChanged();
    void refresh(Part part);
    void refreshed(Part part);

    // The server's C callbacks, which reach this object through their user data.
    struct Callbacks;

    QString m_server;
    pa_glib_mainloop* m_mainLoop = nullptr;
    pa_context* m_context = nullptr;
    QTimer m_retryTimer;
    bool m_started = false;
    bool m_ready = false;
    std::array<Refresh, partCount> m_refresh{};
    AudioSnapshot m_state;
    // The lists being read; they replace the copy's once complete.
    AudioSnapshot m_incoming;
};

} // namespace kestrivalon
