#include "System/PulseAudioClient.h"

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLoggingCategory>

namespace kestrivalon {
namespace {

Q_LOGGING_CATEGORY(audioLog, "kestrivalon.audio")

} // namespace

PulseAudioClient::RetryPlan PulseAudioClient::retryAfterFailure(std::chrono::seconds interval, SocketState socket)
{
    switch (socket) {
    case SocketState::absent:
        return {.pause = std::nullopt, .nextInterval = firstRetryInterval};
    case SocketState::present:
        break;
    case SocketState::unwatchable:
        interval = std::max(interval, firstUnwatchedRetryInterval);
        break;
    }
    interval = std::clamp(interval, firstRetryInterval, longestRetryInterval);
    return {.pause = interval, .nextInterval = std::min(interval * 2, longestRetryInterval)};
}

PulseAudioClient::PulseAudioClient(Scheduler& scheduler, const Clock& clock, QString server, QObject* parent)
    : PulseAudioClient(scheduler, clock, std::move(server), OptionalModule::file("sound"), parent)
{
}

PulseAudioClient::PulseAudioClient(
    Scheduler& scheduler, const Clock& clock, QString server, const std::filesystem::path& module, QObject* parent)
    : QObject(parent)
    , m_server(std::move(server))
    , m_module(module)
    , m_retry(scheduler, clock, this)
    , m_socket(SoundServerSocket::path(m_server, SoundServerSocket::Environment::current()), this)
{
    connect(&m_socket, &SocketWatch::appeared, this, [this] {
        // A server is (re)starting: try it now, and soon again should it not be listening yet.
        m_retryInterval = firstRetryInterval;
        if (!m_connection) {
            connectToServer();
        }
    });
}

PulseAudioClient::~PulseAudioClient()
{
    dropConnection();
}

void PulseAudioClient::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // The server's events are dispatched by the GLib main context that Qt's default dispatcher
    // runs; without it they would never arrive (and nothing would block either).
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr || !dispatcher->inherits("QEventDispatcherGlib")) {
        qCWarning(audioLog, "the event loop is not GLib's: the sound server's events will not arrive");
    }
    // A watched socket that is not there has no server behind it: wait for it without a try.
    m_socket.setActive(true);
    if (m_socket.isActive() && !m_socket.socketExists()) {
        return;
    }
    connectToServer();
}

void PulseAudioClient::retryNow()
{
    if (m_started && !m_connection) {
        connectToServer();
    }
}

void PulseAudioClient::connectToServer()
{
    dropConnection();
    m_retry.cancel();
    auto* make = m_module.entry<MakeSoundServerConnection>(soundServerEntry, audioLog(), "Sounds cannot be played");
    if (make == nullptr) {
        // Without the module no server will ever answer: nothing to wait for.
        m_socket.setActive(false);
        return;
    }
    ++m_attempts;
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    m_connection = make(name.isEmpty() ? std::string("Kestrivalon") : name.toStdString(),
        SoundServerConnection::Events{
            .ready =
                [this] {
                    m_retryInterval = firstRetryInterval;
                    m_socket.setActive(false);
                },
            .snapshotChanged = [this] { Q_EMIT snapshotChanged(); },
            .lost = [this] { connectionLost(); },
        });
    if (!m_connection->connect(m_server.toStdString())) {
        connectionLost();
    }
}

void PulseAudioClient::connectionLost()
{
    dropConnection();
    // A failure inside the dialling reports itself twice (the event, then the result): one pause
    // for one try.
    if (m_retry.isPending()) {
        return;
    }
    // Watch before looking, so a socket made in between is still reported.
    m_socket.setActive(true);
    SocketState socket = SocketState::unwatchable;
    if (m_socket.isActive()) {
        socket = m_socket.socketExists() ? SocketState::present : SocketState::absent;
    }
    const RetryPlan plan = retryAfterFailure(m_retryInterval, socket);
    m_retryInterval = plan.nextInterval;
    if (plan.pause) {
        const auto seconds = static_cast<double>(plan.pause->count());
        m_retry.start(seconds, seconds / 10, [this] { connectToServer(); });
    }
}

void PulseAudioClient::dropConnection()
{
    if (!m_connection) {
        return;
    }
    const bool wasReady = m_connection->snapshot() != nullptr;
    Q_EMIT disconnecting();
    m_connection.reset();
    if (wasReady) {
        Q_EMIT snapshotChanged();
    }
}

} // namespace kestrivalon
