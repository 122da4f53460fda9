#pragma once

#include <chrono>
#include <optional>

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

namespace kestrivalon {

// One running application per user: a start while another process runs ends at once and leaves
// that one as it is. The claim is an exclusive `flock` on a file beside the user defaults (or on
// their folder, when that file cannot be opened or locked); the
// kernel drops it however its holder ends, so a crash never leaves a stale claim behind, and the
// defaults file always has one writer.
//
// A relaunch (after a language change) starts the new process while the old one is still
// quitting. The new process is told the old one's id and waits for that process to end (a pidfd
// watched by the event loop) before it claims, so the handover never ends with no application
// running, nor with two.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    // How long a relaunched process waits for its predecessor to end before it gives up.
    static constexpr std::chrono::milliseconds predecessorTimeout{10'000};
    // The option that names the predecessor: "--after-pid=<id>".
    static constexpr const char* predecessorOption = "--after-pid=";

    explicit SingleInstance(QString lockPath, std::chrono::milliseconds timeout = predecessorTimeout,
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
    // process holds the claim, or `cannotClaim` when neither the lock file nor its folder can be
    // locked. With a predecessor that holds it, the answer waits until that process has ended, at
    // most the timeout.
    void claim(std::optional<pid_t> predecessor = std::nullopt);
    bool isClaimed() const { return m_lock >= 0; }

Q_SIGNALS:
    void claimed();
    void alreadyRunning();
    // Why no claim could be made at all; the process must not run then, or it could be a second
    // writer of the user defaults.
    void cannotClaim(const QString& reason);

private:
    bool tryLock();
    void waitFor(pid_t predecessor);
    void predecessorEnded();
    void answer();
    void stopWaiting();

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
