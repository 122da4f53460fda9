#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "System/MediaPause.h"

class QDBusMessage;
class QDBusPendingCall;

namespace kestrivalon {

// The media pause over MPRIS, the D-Bus interface that desktop media players share: every player
// whose PlaybackStatus is "Playing" is sent Pause, and later Play when it is still "Paused". A
// paused player is remembered by its unique bus name, so a player that quit in between (or another
// that took its name) is never started. Only asynchronous calls: the main thread never waits for a
// player. A generation counter keeps a late answer of an older request from undoing a newer one.
class MprisMediaPause final : public QObject, public MediaPause {
    Q_OBJECT

public:
    explicit MprisMediaPause(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    void pause(double seconds) override;
    void resume() override;

    // The unique bus names of the players paused and not yet resumed, in the order they were found.
    const QStringList& pausedPlayers() const { return m_paused; }
    bool isResumePending() const { return m_resumeTimer.isActive(); }

private:
    struct PauseRequest;

    void pauseEach(const std::shared_ptr<PauseRequest>& request, const QStringList& players);
    void finish(const PauseRequest& request);
    void resumePlayers(const QStringList& players);
    // Calls a player's method (or the bus's) and hands the reply to `done` on the main thread,
    // unless this object is gone by then.
    void call(const QDBusMessage& message, std::function<void(const QDBusMessage&)> done);
    // Reads a player's PlaybackStatus; `done` gets the text and the player's unique name, or
    // empty texts when the player did not answer.
    void readStatus(const QString& player, std::function<void(const QString&, const QString&)> done);

    QDBusConnection m_bus;
    QStringList m_paused;
    QTimer m_resumeTimer;
    unsigned m_generation = 0;
};

} // namespace kestrivalon
