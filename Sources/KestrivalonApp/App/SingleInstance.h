#pragma once

#include <chrono>
#include <optional>

#include <sys/types.h>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class QDBusPendingCallWatcher;
class QSocketNotifier;

namespace kestrivalon {

// One running application per user: a start while another process runs asks that one to come
// forward and ends, leaving it as it is. The claim is a well-known name on the session bus,
// which no file operation can take away (a lock file can be deleted, or its folder reset by
// hand, under a running process); the bus drops it however its holder ends, so a crash never
// leaves a stale claim behind, and the defaults file always has one writer. The holder answers
// the freedesktop application interface's `Activate` on `objectPath`.
//
// Only where there is no session bus is the claim an exclusive `flock` on a file beside the user
// defaults (or on their folder, when that file cannot be opened or locked).
//
// A relaunch (after a language change) starts the new process while the old one is still
// quitting. The new process is told the old one's id and waits for it before it claims: in the
// bus's queue for the name, which the bus hands over once the old process is gone, or without a
// bus on a pidfd watched by the event loop. So the handover never ends with no application
// running, nor with two.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // The name claimed on the session bus, and where the holder answers.
    static constexpr const char* busName = "org.kestrivalon.Kestrivalon";
    static constexpr const char* objectPath = "/org/kestrivalon/Kestrivalon";
    // How long a start that found the name taken waits for the running copy to answer.
    static constexpr std::chrono::milliseconds activationTimeout{3'000};

    // How long a relaunched process waits for its predecessor to end before it gives up.
    static constexpr std::chrono::milliseconds predecessorTimeout{10'000};
    // The option that names the predecessor: "--after-pid=<id>".
    static constexpr const char* predecessorOption = "--after-pid=";

    // Claims on the bus while it is connected, else by the lock file.
    SingleInstance(QDBusConnection bus, QString lockPath, std::chrono::milliseconds timeout = predecessorTimeout,
        QObject* parent = nullptr);
    // Gives up the claim.
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // "instance.lock" in the application's configuration folder, beside the user defaults.
    static QString standardLockPath();
    // What a relaunch passes to the new process: this process's id as the predecessor.
    static QStringList relaunchArguments();
    // The predecessor the arguments name; nothing when none is named or the id is not a number
    // above 1.
    static std::optional<pid_t> predecessor(const QStringList& arguments);

    // Claims, and answers once from the event loop: `claimed`, `alreadyRunning` when another
    // process holds the claim (once it has been asked to come forward), or `cannotClaim` when
    // there is no bus and neither the lock file nor its folder can be locked. With a predecessor
    // that holds it, the answer waits until that process has ended, at most the timeout.
    void claim(std::optional<pid_t> predecessor = std::nullopt);
    bool isClaimed() const { return m_lock >= 0 || m_ownsName; }
    // Whether the claim is the bus name (rather than the lock file).
    bool isClaimedOnBus() const { return m_ownsName; }

public Q_SLOTS:
    // Another start asks this one, the holder, to come forward; the platform data is not used.
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);

Q_SIGNALS:
    void claimed();
    void alreadyRunning();
    // Another start of the application asked this one to come forward.
    void activationRequested();
    // Why no claim could be made at all; the process must not run then, or it could be a second
    // writer of the user defaults.
    void cannotClaim(const QString& reason);

private Q_SLOTS:
    // The bus handed the name over from its queue.
    void nameAcquired(const QString& name);

private:
    void claimOnBus(bool queue);
    void nameRequestAnswered(QDBusPendingCallWatcher* watcher);
    void claimWithLock(std::optional<pid_t> predecessor);
    void ownName();
    void activateRunningCopy();
    bool tryLock();
    void waitFor(pid_t predecessor);
    void predecessorEnded();
    void answer();
    void stopWaiting();

    QDBusConnection m_bus;
    bool m_ownsName = false;
    bool m_waitsInQueue = false;
    std::optional<pid_t> m_predecessor;
    QString m_path;
    std::chrono::milliseconds m_timeout;
    int m_lock = -1;
    std::optional<QString> m_failure;
    int m_pidfd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_deadline;
    // Only where the kernel cannot watch a process: the claim is tried again now and then.
    QTimer m_retry;
    bool m_answered = false;
};

} // namespace kestrivalon
