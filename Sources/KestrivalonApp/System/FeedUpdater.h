#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <QTimer>

#include "System/NetworkFetch.h"
#include "System/OptionalModule.h"
#include "System/UpdateCheckOutcome.h"
#include "System/UpdateConfiguration.h"
#include "System/Updater.h"

namespace kestrivalon {

class UserDefaults;

// The updater of our own: it fetches the signed feed (`UpdateFeed`) over HTTPS through the network
// module (loaded with the first check, so that the network libraries cost nothing until then;
// without it a check fails with a message that says so), believes it only
// once its Ed25519 signature verified with the key the build names, and offers a strictly newer
// version by its page. The automatic-check switch and the time of the last check are kept in the
// user defaults ("updates.checksAutomatically", off until the user turns it on, and
// "updates.lastCheck").
class FeedUpdater final : public Updater {
    Q_OBJECT

public:
    struct Options {
        UpdateConfiguration configuration;
        QString currentVersion;
        // Shows an outcome to the user: every outcome of a check the user asked for, only a newer
        // version of an automatic one.
        std::function<void(const UpdateCheckOutcome&)> present;
        // Seconds after start before the first automatic check at the earliest.
        double firstAutomaticCheckDelay = 60;
        // Seconds a whole check may take, from the request to the last byte.
        double requestDeadline = 60;
        // The network module; nothing for the program's own.
        std::optional<std::filesystem::path> networkModule = std::nullopt;
    };

    // The build's configuration and version, shown with `UpdateNotice`.
    explicit FeedUpdater(UserDefaults& defaults, QObject* parent = nullptr);
    FeedUpdater(UserDefaults& defaults, Options options, QObject* parent = nullptr);
    ~FeedUpdater() override;

    bool isAvailable() const override { return m_available; }
    bool canCheckForUpdates() const override;
    bool checksAutomatically() const override;
    void setChecksAutomatically(bool enabled) override;
    void checkForUpdates() override;

    static constexpr const char* checksAutomaticallyKey = "updates.checksAutomatically";
    static constexpr const char* lastCheckKey = "updates.lastCheck";

private:
    void startCheck(bool userInitiated);
    void finish(const NetworkFetch::Ending& ending, bool userInitiated);
    // Ends the check under way with that reason, unless it already has one.
    void stop(QString reason);
    void scheduleAutomaticCheck();

    UserDefaults& m_defaults;
    Options m_options;
    bool m_available = false;
    OptionalModule m_network;
    // The check under way, or the last one until a later turn of the event loop.
    std::unique_ptr<NetworkFetch> m_fetch;
    bool m_checking = false;
    QTimer m_deadline;
    // What the check under way has read so far, and why it was stopped, when it was.
    QByteArray m_body;
    std::optional<QString> m_failure;
    QTimer m_automaticTimer;
};

} // namespace kestrivalon
