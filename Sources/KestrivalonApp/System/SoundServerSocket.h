#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace kestrivalon {

// Where the sound server's local socket is, read as libpulse reads it: the address the client was
// given, else PULSE_SERVER, else the per-user runtime folder (PULSE_RUNTIME_PATH, or
// XDG_RUNTIME_DIR's "pulse/"), ending in "native". Only the first address of a list counts, and a
// network address has no socket to wait for.
namespace SoundServerSocket {
struct Environment {
    QString server;
    QString runtimePath;
    QString xdgRuntimeDir;

    static Environment current();
};

// The socket's path, or an empty string when there is no local socket to wait for.
QString path(const QString& server, const Environment& environment);
} // namespace SoundServerSocket

// Reports, through inotify, that a socket has appeared (or was made anew) at a path: it watches
// the socket's folder, or that folder's parent while the folder itself does not exist yet. Nothing
// is polled; a path neither of whose folders exists is not watched at all.
class SocketWatch : public QObject {
    Q_OBJECT

public:
    explicit SocketWatch(QString socketPath, QObject* parent = nullptr);

    // Starts or stops watching; starting again after a stop picks up where the folders are now.
    void setActive(bool active);
    bool isActive() const { return !m_watcher.directories().isEmpty(); }
    bool socketExists() const;

Q_SIGNALS:
    // The socket's folder changed and the socket is there.
    void appeared();

private:
    void watchNearestFolder();
    void folderChanged();

    QString m_socket;
    QFileSystemWatcher m_watcher;
};

} // namespace kestrivalon
