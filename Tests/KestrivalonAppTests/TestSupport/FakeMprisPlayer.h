#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace kestrivalon {

// A media player on a bus, as MPRIS shows one: the Player interface with its PlaybackStatus and
// the methods Pause and Play, on a connection of its own (so it has a unique name of its own).
// It counts the calls it gets; vanish() drops it from the bus as a player that quits.
class FakeMprisPlayer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)

public:
    FakeMprisPlayer(const QString& busAddress, const QString& name, const QString& status)
        : m_connectionName(QStringLiteral("player-") + name)
        , m_status(status)
    {
        QDBusConnection connection = QDBusConnection::connectToBus(busAddress, m_connectionName);
        m_registered = connection.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), this,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
            && connection.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + name);
    }

    ~FakeMprisPlayer() override { vanish(); }

    bool isRegistered() const { return m_registered; }
    QString playbackStatus() const { return m_status; }
    void setPlaybackStatus(const QString& status) { m_status = status; }
    void vanish() { QDBusConnection::disconnectFromBus(m_connectionName); }

    int pauses = 0;
    int plays = 0;

public Q_SLOTS:
    void Pause()
    {
        ++pauses;
        if (m_status == QStringLiteral("Playing")) {
            m_status = QStringLiteral("Paused");
        }
    }

    void Play()
    {
        ++plays;
        m_status = QStringLiteral("Playing");
    }

private:
    QString m_connectionName;
    QString m_status;
    bool m_registered = false;
};

} // namespace kestrivalon
