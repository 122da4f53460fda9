#include "System/FeedUpdater.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>

#include "Settings/UserDefaults.h"
#include "Support/Date.h"
#include "System/UpdateNotice.h"
#include "UpdaterBuildConfiguration.h"

namespace kestrivalon {

namespace {

constexpr double day = 24 * 3600.0;
constexpr int transferTimeoutMilliseconds = 30'000;

Date now()
{
    return Date::fromUnixSeconds(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

constexpr int maximumRedirects = 5;

Q_LOGGING_CATEGORY(lcUpdater, "kestrivalon.updater")

QString notVerifiedText()
{
    return QCoreApplication::translate("FeedUpdater", "The update information could not be verified.");
}

QString unreadableText()
{
    return QCoreApplication::translate("FeedUpdater", "The update information could not be read.");
}

UpdateCheckOutcome failed(QString reason, bool userInitiated)
{
    return {UpdateCheckOutcome::Kind::failed, std::nullopt, std::move(reason), userInitiated};
}

} // namespace

FeedUpdater::FeedUpdater(UserDefaults& defaults, QObject* parent)
    : FeedUpdater(defaults,
        Options{.configuration = UpdateConfiguration::ofBuild(),
            .currentVersion = QStringLiteral(KESTRIVALON_VERSION),
            .present = [](const UpdateCheckOutcome& outcome) {
                UpdateNotice::present(outcome, QStringLiteral(KESTRIVALON_VERSION));
            },
            .firstAutomaticCheckDelay = 60,
            .requestDeadline = 60},
        parent)
{
}

FeedUpdater::FeedUpdater(UserDefaults& defaults, Options options, QObject* parent)
    : Updater(parent)
    , m_defaults(defaults)
    , m_options(std::move(options))
    , m_available(m_options.configuration.isUsable())
    , m_network(m_options.networkModule.value_or(OptionalModule::file("network")))
{
    m_automaticTimer.setSingleShot(true);
    m_automaticTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_automaticTimer, &QTimer::timeout, this, [this] { startCheck(false); });
    // However slowly the server trickles, the whole check ends by its deadline.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
        [this] { stop(QCoreApplication::translate("FeedUpdater", "The update server took too long to answer.")); });
    if (m_available) {
        scheduleAutomaticCheck();
    }
}

// A check under way ends with its fetch, which calls nothing back: nothing of it is shown.
FeedUpdater::~FeedUpdater() = default;

bool FeedUpdater::canCheckForUpdates() const
{
    return m_available && !m_checking;
}

bool FeedUpdater::checksAutomatically() const
{
    return m_available && m_defaults.boolean(checksAutomaticallyKey);
}

void FeedUpdater::setChecksAutomatically(bool enabled)
{
    if (!m_available || enabled == checksAutomatically()) {
        return;
    }
    m_defaults.set(Json(enabled), checksAutomaticallyKey);
    scheduleAutomaticCheck();
    Q_EMIT checksAutomaticallyChanged(enabled);
}

void FeedUpdater::checkForUpdates()
{
    if (canCheckForUpdates()) {
        startCheck(true);
    }
}

void FeedUpdater::scheduleAutomaticCheck()
{
    if (!checksAutomatically()) {
        m_automaticTimer.stop();
        return;
    }
    // Once a day, counted from the last check of either kind, but never right at start-up.
    std::optional<Date> last;
    if (const auto stored = m_defaults.object(lastCheckKey)) {
        if (const Json* value = std::get_if<Json>(&*stored); value != nullptr && value->is_number()) {
            last = Date(value->get<double>());
        }
    }
    const double wait = last ? std::clamp(*last + day - now(), m_options.firstAutomaticCheckDelay, day)
                             : m_options.firstAutomaticCheckDelay;
    m_automaticTimer.start(static_cast<int>(wait * 1000));
}

void FeedUpdater::startCheck(bool userInitiated)
{
    if (!canCheckForUpdates()) {
        return;
    }
    auto* start = m_network.entry<StartNetworkFetch>(networkFetchEntry, lcUpdater(), "Updates cannot be checked");
    if (start == nullptr) {
        const UpdateCheckOutcome outcome = failed(
            QCoreApplication::translate("FeedUpdater", "This installation cannot reach the network: a part of it is missing."),
            userInitiated);
        m_defaults.set(now().toJson(), lastCheckKey);
        scheduleAutomaticCheck();
        if (userInitiated && m_options.present) {
            m_options.present(outcome);
        }
        return;
    }
    m_checking = true;
    m_body.clear();
    m_failure.reset();
    // The last fetch is let go here at the latest, outside its own handlers.
    m_fetch.reset();
    m_fetch = start(
        NetworkFetch::Request{
            .url = *m_options.configuration.acceptableFeed(),
            .userAgent = QStringLiteral("Kestrivalon/%1").arg(m_options.currentVersion),
            .transferTimeout = transferTimeoutMilliseconds,
            .maximumRedirects = maximumRedirects,
            // The network layer reads no further ahead than this, so the size limit holds on the
            // bytes read, whatever the server sends and however long the event loop is busy.
            .readBufferSize = UpdateFeed::maximumSize + 1,
        },
        NetworkFetch::Handlers{
            // A redirect may not leave the rules the feed address itself follows, nor go from
            // https to plain http.
            .redirect =
                [this](const QUrl& from, const QUrl& to) {
                    const bool downgrade
                        = from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https");
                    if (downgrade || !UpdateConfiguration::isAcceptable(to)) {
                        if (!m_failure) {
                            m_failure = notVerifiedText();
                        }
                        return false;
                    }
                    return true;
                },
            .received =
                [this](QByteArray bytes) {
                    m_body += bytes;
                    if (m_body.size() > UpdateFeed::maximumSize) {
                        stop(unreadableText());
                    }
                },
            .readLimit = [this] { return qint64(UpdateFeed::maximumSize + 1 - m_body.size()); },
            .finished = [this, userInitiated](
                            NetworkFetch::Ending ending) { finish(ending, userInitiated); },
        });
    m_deadline.start(static_cast<int>(m_options.requestDeadline * 1000));
    Q_EMIT canCheckForUpdatesChanged(false);
}

void FeedUpdater::stop(QString reason)
{
    if (!m_failure) {
        m_failure = std::move(reason);
    }
    if (m_checking && m_fetch) {
        m_fetch->abort();
    }
}

void FeedUpdater::finish(const NetworkFetch::Ending& ending, bool userInitiated)
{
    m_checking = false;
    m_deadline.stop();
    // Let go on the next turn of the loop, outside the fetch's own handler.
    QTimer::singleShot(0, this, [this] {
        if (!m_checking) {
            m_fetch.reset();
        }
    });
    m_defaults.set(now().toJson(), lastCheckKey);

    const UpdateCheckOutcome outcome = [&] {
        if (m_failure) {
            return failed(*m_failure, userInitiated);
        }
        if (!ending.error.isEmpty()) {
            return failed(ending.error, userInitiated);
        }
        m_body += ending.rest;
        if (m_body.size() > UpdateFeed::maximumSize) {
            return failed(unreadableText(), userInitiated);
        }
        if (!UpdateConfiguration::isAcceptable(ending.url) || ending.httpStatus != 200) {
            return failed(notVerifiedText(), userInitiated);
        }
        const auto release = UpdateFeed::read(m_body, *m_options.configuration.publicKeyBytes());
        if (!release) {
            return failed(
                release.error() == UpdateFeedError::malformed ? unreadableText() : notVerifiedText(), userInitiated);
        }
        if (UpdateFeed::isNewer(release->version, m_options.currentVersion)) {
            return UpdateCheckOutcome{UpdateCheckOutcome::Kind::newerVersion, *release, {}, userInitiated};
        }
        return UpdateCheckOutcome{UpdateCheckOutcome::Kind::upToDate, std::nullopt, {}, userInitiated};
    }();
    m_body.clear();
    m_failure.reset();

    Q_EMIT canCheckForUpdatesChanged(true);
    scheduleAutomaticCheck();
    if ((userInitiated || outcome.kind == UpdateCheckOutcome::Kind::newerVersion) && m_options.present) {
        m_options.present(outcome);
    }
}

} // namespace kestrivalon
