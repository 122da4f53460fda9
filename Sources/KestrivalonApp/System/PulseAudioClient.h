#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "System/AudioSnapshot.h"
#include "System/OptionalModule.h"
#include "System/SoundServerConnection.h"
#include "System/SoundServerSocket.h"
#include "Timers/DelayedStep.h"

namespace kestrivalon {

// The application's one connection to the sound server (PulseAudio, or PipeWire's server for its
// clients), made through the sound module (`SoundServerConnection`), which keeps a copy of the
// devices and recordings current through the server's change events, so that whoever needs the
// audio state reads it at once. When the server goes away (or is not there yet), the copy is
// dropped and the client waits for it without polling: every try reads the client configuration
// and dials the server's sockets on the main thread, so a machine without sound must not pay for
// it while idle. A server that listens on a socket we can watch is tried when that socket
// appears, and not otherwise (so a start without a server loads neither the module nor its
// libraries); one we cannot watch (a network address, a runtime folder that does not exist) is
// tried again after minutes. A sound asked for tries at once. Without the module (or the
// libraries it needs) there is never a server: that is logged once, and nothing is tried again.
class PulseAudioClient : public QObject {
    Q_OBJECT

public:
    // What is known of the server's socket after a failed try.
    enum class SocketState {
        // Watched and not there: its appearing is the one sign of a server worth a try.
        absent,
        // There but not answering: the server is still starting, or died and left it behind.
        present,
        // Nothing to watch (a network server, or no folder of the socket's exists).
        unwatchable,
    };
    struct RetryPlan {
        // The pause before the next try; nothing when only the socket's appearing starts one.
        std::optional<std::chrono::seconds> pause;
        // The pause after the next failure.
        std::chrono::seconds nextInterval;
    };
    static constexpr std::chrono::seconds firstRetryInterval{2};
    static constexpr std::chrono::seconds firstUnwatchedRetryInterval{60};
    static constexpr std::chrono::seconds longestRetryInterval{300};
    // When to try again after a failure that followed a pause of `interval`.
    static RetryPlan retryAfterFailure(std::chrono::seconds interval, SocketState socket);

    // An empty server address means the server the user's session names. The retries run on the
    // scheduler's timers.
    PulseAudioClient(Scheduler& scheduler, const Clock& clock, QString server = {}, QObject* parent = nullptr);
    // With the sound module in that file (tests point it elsewhere).
    PulseAudioClient(Scheduler& scheduler, const Clock& clock, QString server, const std::filesystem::path& module,
        QObject* parent = nullptr);
    ~PulseAudioClient() override;

    PulseAudioClient(const PulseAudioClient&) = delete;
    PulseAudioClient& operator=(const PulseAudioClient&) = delete;

    // Connects, or waits for the server's socket when it is not there; does nothing when already
    // started.
    void start();

    // The current copy, or nothing while there is no connection or it has not been read in full.
    const AudioSnapshot* snapshot() const { return m_connection ? m_connection->snapshot() : nullptr; }

    // The connection, for playing sounds; nothing unless it is ready.
    SoundServerConnection* readyConnection() const { return snapshot() != nullptr ? m_connection.get() : nullptr; }

    // Something wants the server now (a sound to play): while waiting between tries, try at once.
    void retryNow();

    // For tests of the waiting: how many connections were tried, and when the next try is due.
    int connectionAttempts() const { return m_attempts; }
    std::optional<Date> nextAttempt() const { return m_retry.fireDate(); }

Q_SIGNALS:
    // The copy changed, appeared or went away.
    void snapshotChanged();
    // The connection is about to be dropped: streams made on it must be released now.
    void disconnecting();

private:
    void connectToServer();
    // The connection failed or went: wait for the socket, and perhaps try again after a pause.
    void connectionLost();
    void dropConnection();

    QString m_server;
    OptionalModule m_module;
    std::unique_ptr<SoundServerConnection> m_connection;
    DelayedStep m_retry;
    std::chrono::seconds m_retryInterval = firstRetryInterval;
    SocketWatch m_socket;
    int m_attempts = 0;
    bool m_started = false;
};

} // namespace kestrivalon
