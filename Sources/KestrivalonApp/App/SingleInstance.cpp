#include "App/SingleInstance.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QStandardPaths>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "kestrivalon.instance", QtInfoMsg)

constexpr std::chrono::milliseconds retryInterval{100};

constexpr const char* busDaemon = "org.freedesktop.DBus";
constexpr const char* busDaemonPath = "/org/freedesktop/DBus";
// RequestName's flag and answers.
constexpr uint doNotQueueFlag = 4;
constexpr uint primaryOwnerReply = 1;
constexpr uint inQueueReply = 2;
constexpr uint alreadyOwnerReply = 4;

QDBusMessage busDaemonCall(const QString& method)
{
    return QDBusMessage::createMethodCall(
        QString::fromLatin1(busDaemon), QString::fromLatin1(busDaemonPath), QString::fromLatin1(busDaemon), method);
}

// A descriptor that becomes readable when the process ends, or -1 with errno set.
int openProcess(pid_t process)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, process, 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QString lockPath, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_path(std::move(lockPath))
    , m_timeout(timeout)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_waitsInQueue) {
            // The previous process still holds the name: this one leaves the queue and ends.
            m_waitsInQueue = false;
            m_bus.asyncCall(busDaemonCall(QStringLiteral("ReleaseName")) << QString::fromLatin1(busName));
            answer();
            return;
        }
        stopWaiting();
        tryLock();
        answer();
    });
    m_retry.setInterval(retryInterval);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (tryLock()) {
            stopWaiting();
            answer();
        }
    });
}

SingleInstance::~SingleInstance()
{
    if (m_ownsName) {
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
        // The bus gives the name up itself once the process ends; a claim released earlier lets
        // a waiting start in sooner.
        m_bus.asyncCall(busDaemonCall(QStringLiteral("ReleaseName")) << QString::fromLatin1(busName));
    }
    stopWaiting();
    if (m_lock >= 0) {
        ::close(m_lock);
    }
}

QString SingleInstance::standardLockPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/instance.lock");
}

QStringList SingleInstance::relaunchArguments()
{
    return {QString::fromLatin1(predecessorOption) + QString::number(::getpid())};
}

std::optional<pid_t> SingleInstance::predecessor(const QStringList& arguments)
{
    const QString option = QString::fromLatin1(predecessorOption);
    for (const QString& argument : arguments) {
        if (!argument.startsWith(option)) {
            continue;
        }
        const QString digits = argument.mid(option.size());
        if (digits.isEmpty() || digits.size() > 10
            || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
            return std::nullopt;
        }
        const qlonglong id = digits.toLongLong();
        if (id <= 1 || id > INT_MAX) {
            return std::nullopt;
        }
        return static_cast<pid_t>(id);
    }
    return std::nullopt;
}

void SingleInstance::claim(std::optional<pid_t> predecessor)
{
    m_predecessor = predecessor && *predecessor != ::getpid() ? predecessor : std::nullopt;
    if (m_bus.isConnected()) {
        claimOnBus(m_predecessor.has_value());
        return;
    }
    claimWithLock(m_predecessor);
}

void SingleInstance::Activate(const QVariantMap& /*platformData*/)
{
    Q_EMIT activationRequested();
}

void SingleInstance::claimOnBus(bool queue)
{
    if (queue) {
        // Sent to this connection alone when the bus hands it the name from the queue.
        m_bus.connect(QString::fromLatin1(busDaemon), QString::fromLatin1(busDaemonPath),
            QString::fromLatin1(busDaemon), QStringLiteral("NameAcquired"), this, SLOT(nameAcquired(QString)));
    }
    QDBusMessage request = busDaemonCall(QStringLiteral("RequestName"));
    // Never replaced by a later start; only a relaunch queues for the name.
    request << QString::fromLatin1(busName) << static_cast<uint>(queue ? 0 : doNotQueueFlag);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(request), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &SingleInstance::nameRequestAnswered);
}

void SingleInstance::nameRequestAnswered(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        // A bus that will not give out the name (a policy, say) is no claim: the lock file is.
        qCWarning(lcInstance).noquote() << "The session bus did not give the name" << busName << "-"
                                        << reply.error().message() << "- the lock file is the claim instead";
        m_bus = QDBusConnection(QString());
        claimWithLock(m_predecessor);
        return;
    }
    switch (reply.value()) {
    case primaryOwnerReply:
    case alreadyOwnerReply:
        ownName();
        answer();
        return;
    case inQueueReply:
        m_waitsInQueue = true;
        m_deadline.start(m_timeout);
        return;
    default:
        activateRunningCopy();
        return;
    }
}

void SingleInstance::nameAcquired(const QString& name)
{
    if (name != QLatin1String(busName) || m_answered) {
        return;
    }
    m_waitsInQueue = false;
    m_deadline.stop();
    ownName();
    answer();
}

void SingleInstance::ownName()
{
    if (m_ownsName) {
        return;
    }
    m_ownsName = true;
    if (!m_bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcInstance) << "Cannot answer other starts on the session bus:" << m_bus.lastError().message();
    }
}

void SingleInstance::activateRunningCopy()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(busName), QString::fromLatin1(objectPath),
        QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
    call << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(call, static_cast<int>(activationTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* answered) {
        answered->deleteLater();
        if (answered->isError()) {
            qCInfo(lcInstance).noquote() << "The running copy did not come forward:" << answered->error().message();
        }
        answer();
    });
}

void SingleInstance::claimWithLock(std::optional<pid_t> predecessor)
{
    if (tryLock() || !predecessor) {
        answer();
        return;
    }
    waitFor(*predecessor);
}

bool SingleInstance::tryLock()
{
    if (isClaimed() || m_failure) {
        return true;
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    QDir().mkpath(folder);
    // The lock file, and where it cannot be opened or locked (it is a folder, say) the folder
    // that holds it and the user defaults: every start meets the same obstacle and so takes the
    // same fallback, and the defaults file still has one writer.
    struct Candidate {
        QString path;
        int flags;
    };
    const Candidate candidates[] = {
        // Close-on-exec: a program this process starts must never hold the claim on after it ends.
        {m_path, O_RDWR | O_CREAT | O_CLOEXEC},
        {folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC},
    };
    QStringList reasons;
    for (const Candidate& candidate : candidates) {
        const QByteArray path = QFile::encodeName(candidate.path);
        const int descriptor = ::open(path.constData(), candidate.flags, 0600);
        if (descriptor < 0) {
            reasons.append(QStringLiteral("cannot open %1: %2").arg(candidate.path, systemReason(errno)));
            continue;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (!reasons.isEmpty()) {
                qCWarning(lcInstance).noquote() << reasons.join(QStringLiteral("; "))
                                                << "- the folder" << folder << "is the claim instead";
            }
            m_lock = descriptor;
            return true;
        }
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK || error == EINTR) {
            return false;
        }
        reasons.append(QStringLiteral("cannot lock %1: %2").arg(candidate.path, systemReason(error)));
    }
    // Without a claim this process would be a second writer of the user defaults: it does not run.
    m_failure = reasons.join(QStringLiteral("; "));
    return true;
}

void SingleInstance::waitFor(pid_t predecessor)
{
    m_pidfd = openProcess(predecessor);
    if (m_pidfd >= 0) {
        m_notifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::predecessorEnded);
    } else if (errno == ESRCH) {
        // Gone already; it may have let go of the claim just now.
        predecessorEnded();
        return;
    } else {
        qCInfo(lcInstance) << "Cannot watch the previous process:" << std::strerror(errno);
        m_retry.start();
    }
    m_deadline.start(m_timeout);
}

void SingleInstance::predecessorEnded()
{
    stopWaiting();
    tryLock();
    answer();
}

void SingleInstance::answer()
{
    if (m_answered) {
        return;
    }
    m_answered = true;
    const bool won = isClaimed();
    const std::optional<QString> failure = won ? std::nullopt : m_failure;
    QMetaObject::invokeMethod(
        this,
        [this, won, failure] {
            if (won) {
                Q_EMIT claimed();
            } else if (failure) {
                Q_EMIT cannotClaim(*failure);
            } else {
                Q_EMIT alreadyRunning();
            }
        },
        Qt::QueuedConnection);
}

void SingleInstance::stopWaiting()
{
    m_deadline.stop();
    m_retry.stop();
    if (m_notifier) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_pidfd >= 0) {
        ::close(m_pidfd);
        m_pidfd = -1;
    }
}

} // namespace kestrivalon
