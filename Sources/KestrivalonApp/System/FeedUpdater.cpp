#include "System/FeedUpdater.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
{
    m_automaticTimer.setSingleShot(true);
    m_automaticTimer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_automaticTimer, &QTimer::timeout, this, [this] { startCheck(false); });
    if (m_available) {
        m_network = new QNetworkAccessManager(this);
        scheduleAutomaticCheck();
    }
}

// A check under way ends with the network manager, a child of this object, after this object's
// connections are gone: nothing of it is shown.
FeedUpdater::~FeedUpdater() = default;

bool FeedUpdater::canCheckForUpdates() const
{
    return m_available && !m_reply;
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
    QNetworkRequest request(*m_options.configuration.acceptableFeed());
    request.setTransferTimeout(transferTimeoutMilliseconds);
    // Every redirect is judged here before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kestrivalon/%1").arg(m_options.currentVersion));
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    m_body.clear();
    m_failure.reset();
    // The network layer reads no further ahead than this, so the size limit holds on the bytes
    // read, whatever the server sends and however long the event loop is busy.
    reply->setReadBufferSize(UpdateFeed::maximumSize + 1);
    const auto stop = [this, reply](QString reason) {
        if (!m_failure) {
            m_failure = std::move(reason);
        }
        reply->abort();
    };
    // A redirect may not leave the rules the feed address itself follows, nor go from https to
    // plain http.
    connect(reply, &QNetworkReply::redirected, reply, [reply, stop](const QUrl& target) {
        const bool downgrade = reply->url().scheme() == QLatin1String("https")
            && target.scheme() != QLatin1String("https");
        if (downgrade || !UpdateConfiguration::isAcceptable(target)) {
            stop(notVerifiedText());
            return;
        }
        Q_EMIT reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::readyRead, reply, [this, reply, stop] {
        m_body += reply->read(UpdateFeed::maximumSize + 1 - m_body.size());
        if (m_body.size() > UpdateFeed::maximumSize) {
            stop(unreadableText());
        }
    });
    // However slowly the server trickles, the whole check ends by its deadline.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [stop] {
        stop(QCoreApplication::translate("FeedUpdater", "The update server took too long to answer."));
    });
    deadline->start(static_cast<int>(m_options.requestDeadline * 1000));
    connect(reply, &QNetworkReply::finished, this, [this, reply, userInitiated] { finish(reply, userInitiated); });
    Q_EMIT canCheckForUpdatesChanged(false);
}

void FeedUpdater::finish(QNetworkReply* reply, bool userInitiated)
{
    reply->deleteLater();
    m_reply.clear();
    m_defaults.set(now().toJson(), lastCheckKey);

    const UpdateCheckOutcome outcome = [&] {
        if (m_failure) {
            return failed(*m_failure, userInitiated);
        }
        if (reply->error() != QNetworkReply::NoError) {
            return failed(reply->errorString(), userInitiated);
        }
        m_body += reply->read(UpdateFeed::maximumSize + 1 - m_body.size());
        if (m_body.size() > UpdateFeed::maximumSize) {
            return failed(unreadableText(), userInitiated);
        }
        if (!UpdateConfiguration::isAcceptable(reply->url())
            || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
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
