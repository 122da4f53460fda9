#include "System/MprisMediaPause.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace kestrivalon {
namespace {

const QString playerPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString playerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
// A player that hangs must not hold a request for the bus's default 25 s.
constexpr int callTimeoutMs = 5000;

QDBusMessage playerCall(const QString& player, const QString& method)
{
    return QDBusMessage::createMethodCall(player, playerPath, playerInterface, method);
}

} // namespace

struct MprisMediaPause::PauseRequest {
    unsigned generation = 0;
    double seconds = 0;
    // One slot a player, in the order they were found: its unique name once it is paused.
    std::vector<QString> paused;
    std::size_t remaining = 0;
};

MprisMediaPause::MprisMediaPause(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    m_resumeTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early: three seconds of adhan over a 60 s pause.
    m_resumeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_resumeTimer, &QTimer::timeout, this, &MprisMediaPause::resume);
}

void MprisMediaPause::pause(double seconds)
{
    m_resumeTimer.stop();
    auto request = std::make_shared<PauseRequest>();
    request->generation = ++m_generation;
    request->seconds = seconds;
    if (!m_bus.isConnected()) {
        return;
    }
    const auto listNames = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    call(listNames, [this, request](const QDBusMessage& reply) {
        QStringList players;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            for (const QString& name : reply.arguments().constFirst().toStringList()) {
                if (name.startsWith(playerPrefix)) {
                    players.append(name);
                }
            }
        }
        players.sort();
        // No player at all: nothing to pause, and no delayed resume either.
        if (!players.isEmpty()) {
            pauseEach(request, players);
        }
    });
}

void MprisMediaPause::pauseEach(const std::shared_ptr<PauseRequest>& request, const QStringList& players)
{
    request->paused.assign(static_cast<std::size_t>(players.size()), QString());
    request->remaining = request->paused.size();
    for (std::size_t slot = 0; slot < request->paused.size(); ++slot) {
        auto done = [this, request] {
            if (--request->remaining == 0) {
                finish(*request);
            }
        };
        readStatus(players[static_cast<qsizetype>(slot)],
            [this, request, slot, done](const QString& status, const QString& uniqueName) {
                if (status != QStringLiteral("Playing")) {
                    done();
                    return;
                }
                call(playerCall(uniqueName, QStringLiteral("Pause")),
                    [request, slot, uniqueName, done](const QDBusMessage& reply) {
                        if (reply.type() == QDBusMessage::ReplyMessage) {
                            request->paused[slot] = uniqueName;
                        }
                        done();
                    });
            });
    }
}

void MprisMediaPause::finish(const PauseRequest& request)
{
    QStringList paused;
    for (const QString& player : request.paused) {
        if (!player.isEmpty()) {
            paused.append(player);
        }
    }
    if (request.generation != m_generation) {
        // A newer pause or a resume came meanwhile: give back at once what this one took.
        resumePlayers(paused);
        return;
    }
    m_paused.append(paused);
    m_resumeTimer.start(static_cast<int>(std::max(1.0, request.seconds) * 1000.0));
}

void MprisMediaPause::resume()
{
    m_resumeTimer.stop();
    ++m_generation;
    resumePlayers(std::exchange(m_paused, {}));
}

void MprisMediaPause::resumePlayers(const QStringList& players)
{
    for (const QString& player : players) {
        // A player the user started again is left alone; one that quit does not answer.
        readStatus(player, [this](const QString& status, const QString& uniqueName) {
            if (status == QStringLiteral("Paused")) {
                call(playerCall(uniqueName, QStringLiteral("Play")), [](const QDBusMessage&) {});
            }
        });
    }
}

void MprisMediaPause::call(const QDBusMessage& message, std::function<void(const QDBusMessage&)> done)
{
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

void MprisMediaPause::readStatus(const QString& player, std::function<void(const QString&, const QString&)> done)
{
    auto get = QDBusMessage::createMethodCall(
        player, playerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << playerInterface << QStringLiteral("PlaybackStatus");
    call(get, [player, done = std::move(done)](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            done({}, {});
            return;
        }
        const QString status = reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
        // The reply names the player's own connection: later calls go to that process alone.
        done(status, reply.service().isEmpty() ? player : reply.service());
    });
}

} // namespace kestrivalon
