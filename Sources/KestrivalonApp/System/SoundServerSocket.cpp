#include "System/SoundServerSocket.h"

#include <QFileInfo>

namespace kestrivalon {

SoundServerSocket::Environment SoundServerSocket::Environment::current()
{
    return {
        .server = qEnvironmentVariable("PULSE_SERVER"),
        .runtimePath = qEnvironmentVariable("PULSE_RUNTIME_PATH"),
        .xdgRuntimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR"),
    };
}

namespace {

// The socket named by a server address: "unix:/path", "/path", each perhaps after a "{machine}"
// prefix; a list is separated by white space and tried from the first.
QString socketOfAddress(const QString& address)
{
    QString first = address.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (first.startsWith(QLatin1Char('{'))) {
        const qsizetype end = first.indexOf(QLatin1Char('}'));
        first = end < 0 ? QString() : first.mid(end + 1);
    }
    if (first.startsWith(QLatin1String("unix:"))) {
        first = first.mid(5);
    }
    return first.startsWith(QLatin1Char('/')) ? first : QString();
}

} // namespace

QString SoundServerSocket::path(const QString& server, const Environment& environment)
{
    if (!server.trimmed().isEmpty()) {
        return socketOfAddress(server.trimmed());
    }
    if (!environment.server.trimmed().isEmpty()) {
        return socketOfAddress(environment.server.trimmed());
    }
    if (environment.runtimePath.startsWith(QLatin1Char('/'))) {
        return environment.runtimePath + QStringLiteral("/native");
    }
    if (environment.xdgRuntimeDir.startsWith(QLatin1Char('/'))) {
        return environment.xdgRuntimeDir + QStringLiteral("/pulse/native");
    }
    return {};
}

SocketWatch::SocketWatch(QString socketPath, QObject* parent)
    : QObject(parent)
    , m_socket(std::move(socketPath))
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SocketWatch::folderChanged);
}

void SocketWatch::setActive(bool active)
{
    if (!active) {
        if (const QStringList folders = m_watcher.directories(); !folders.isEmpty()) {
            m_watcher.removePaths(folders);
        }
        return;
    }
    watchNearestFolder();
}

bool SocketWatch::socketExists() const
{
    return !m_socket.isEmpty() && QFileInfo::exists(m_socket);
}

void SocketWatch::watchNearestFolder()
{
    if (m_socket.isEmpty()) {
        return;
    }
    const QFileInfo socket(m_socket);
    const QString folder = socket.absolutePath();
    const QString parent = QFileInfo(folder).absolutePath();
    QString wanted;
    if (QFileInfo(folder).isDir()) {
        wanted = folder;
    } else if (QFileInfo(parent).isDir()) {
        wanted = parent;
    }
    const QStringList watched = m_watcher.directories();
    if (watched.size() == 1 && watched.front() == wanted) {
        return;
    }
    if (!watched.isEmpty()) {
        m_watcher.removePaths(watched);
    }
    if (!wanted.isEmpty()) {
        m_watcher.addPath(wanted);
    }
}

void SocketWatch::folderChanged()
{
    // The folder may have just appeared in its parent, or gone: follow it.
    watchNearestFolder();
    if (socketExists()) {
        Q_EMIT appeared();
    }
}

} // namespace kestrivalon
