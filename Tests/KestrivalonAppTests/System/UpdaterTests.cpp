#include <gtest/gtest.h>

#include <optional>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <sodium.h>

#include "Support/Json.h"
#include "System/FeedUpdater.h"
#include "System/UpdateConfiguration.h"
#include "System/UpdateFeed.h"
#include "TestSupport/FakeUserDefaults.h"
#include "TestSupport/QtPrinters.h"
#include "WaitFor.h"

using namespace kestrivalon;

namespace {

struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');

    KeyPair()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
            reinterpret_cast<unsigned char*>(secretKey.data()));
    }

    QByteArray sign(const QByteArray& payload) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
            reinterpret_cast<const unsigned char*>(payload.constData()),
            static_cast<unsigned long long>(payload.size()),
            reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature;
    }
};

QByteArray payload(const std::string& version, const std::string& page = "https://example.org/releases/new",
    const std::string& application = "Kestrivalon")
{
    return QByteArray::fromStdString(Json{{"application", application}, {"version", version}, {"page", page}}.dump());
}

QByteArray envelope(const QByteArray& payloadBytes, const std::optional<QByteArray>& signature)
{
    Json object{{"payload", payloadBytes.toBase64().toStdString()}};
    if (signature) {
        object["signature"] = signature->toBase64().toStdString();
    }
    return QByteArray::fromStdString(object.dump());
}

// A one-page web server on this machine, answering every request with the same body.
class FeedServer {
public:
    explicit FeedServer(QByteArray body)
        : m_body(std::move(body))
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n")) {
                        return;
                    }
                    ++requests;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                                   "Content-Length: "
                        + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                    socket->disconnectFromHost();
                    m_request.clear();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/feed.json").arg(m_server.serverPort()); }

    int requests = 0;

private:
    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_request;
};

struct UpdaterUnderTest {
    UpdaterUnderTest(const QString& feed, const QByteArray& publicKey, double firstAutomaticCheckDelay = 60)
        : updater(defaults,
            FeedUpdater::Options{.configuration = {feed, QString::fromLatin1(publicKey.toBase64())},
                .currentVersion = QStringLiteral("1.4.0"),
                .present = [this](const UpdateCheckOutcome& outcome) { shown.push_back(outcome); },
                .firstAutomaticCheckDelay = firstAutomaticCheckDelay})
    {
    }

    FakeUserDefaults defaults;
    std::vector<UpdateCheckOutcome> shown;
    FeedUpdater updater;
};

} // namespace

TEST(UpdateConfiguration, AcceptsHttpsAndPlainHttpOnlyOnThisMachineAndNeedsAKey)
{
    const QString key = QString::fromLatin1(QByteArray(32, 'k').toBase64());
    struct Case {
        QString address;
        QString key;
        bool usable;
        std::optional<QString> host;
    };
    const Case cases[] = {
        {QStringLiteral("https://updates.example.org/feed.json"), key, true, QStringLiteral("updates.example.org")},
        {QStringLiteral("http://localhost:8080/feed.json"), key, true, QStringLiteral("localhost")},
        {QStringLiteral("http://127.0.0.1/feed.json"), key, true, QStringLiteral("127.0.0.1")},
        {QStringLiteral("http://updates.example.org/feed.json"), key, false, QStringLiteral("updates.example.org")},
        {QStringLiteral("http://localhost.example.org/feed.json"), key, false, QStringLiteral("localhost.example.org")},
        {QStringLiteral("ftp://updates.example.org/feed.json"), key, false, QStringLiteral("updates.example.org")},
        {QStringLiteral("HTTPS://updates.example.org/feed.json"), key, false, QStringLiteral("updates.example.org")},
        {QStringLiteral("updates.example.org/feed.json"), key, false, std::nullopt},
        {QStringLiteral("https://exa mple.org/feed"), key, false, std::nullopt},
        {QString(), key, false, std::nullopt},
        {QStringLiteral("https://updates.example.org/feed.json"), QString(), false,
            QStringLiteral("updates.example.org")},
        {QStringLiteral("https://updates.example.org/feed.json"),
            QString::fromLatin1(QByteArray(31, 'k').toBase64()), false, QStringLiteral("updates.example.org")},
        {QStringLiteral("https://updates.example.org/feed.json"), QStringLiteral("not base64!"), false,
            QStringLiteral("updates.example.org")},
    };
    for (const Case& test : cases) {
        const UpdateConfiguration configuration{test.address, test.key};
        EXPECT_EQ(configuration.isUsable(), test.usable) << test.address << " key " << test.key;
        EXPECT_EQ(configuration.feedHost(), test.host) << test.address;
    }
}

TEST(UpdateFeed, BelievesOnlyASignedFeedAndOffersOnlyANewerVersion)
{
    const KeyPair key;
    const KeyPair otherKey;
    const auto signedFeed = [&](const QByteArray& bytes) { return envelope(bytes, key.sign(bytes)); };
    QByteArray tampered = payload("1.5.0");
    const QByteArray tamperedSignature = key.sign(tampered);
    tampered.replace("1.5.0", "9.5.0");

    enum class Verdict { newer, notNewer, notSigned, badSignature, malformed };
    struct Case {
        const char* name;
        QByteArray body;
        Verdict verdict;
    };
    const Case cases[] = {
        {"newer", signedFeed(payload("1.5.0")), Verdict::newer},
        {"longer and newer", signedFeed(payload("1.4.0.1")), Verdict::newer},
        {"same", signedFeed(payload("1.4.0")), Verdict::notNewer},
        {"same, shorter", signedFeed(payload("1.4")), Verdict::notNewer},
        {"downgrade", signedFeed(payload("1.3.9")), Verdict::notNewer},
        {"numbers, not text", signedFeed(payload("1.10.0")), Verdict::newer},
        {"no signature", envelope(payload("1.5.0"), std::nullopt), Verdict::notSigned},
        {"signature not base64", R"({"payload":"e30=","signature":"%%%"})", Verdict::notSigned},
        {"not JSON", "<html>maintenance</html>", Verdict::notSigned},
        {"another key", envelope(payload("1.5.0"), otherKey.sign(payload("1.5.0"))), Verdict::badSignature},
        {"payload changed after signing", envelope(tampered, tamperedSignature), Verdict::badSignature},
        {"short signature", envelope(payload("1.5.0"), key.sign(payload("1.5.0")).left(63)), Verdict::badSignature},
        {"another application", signedFeed(payload("1.5.0", "https://example.org", "Other")), Verdict::malformed},
        {"version with a suffix", signedFeed(payload("1.5.0-beta")), Verdict::malformed},
        {"five numbers", signedFeed(payload("1.5.0.0.0")), Verdict::malformed},
        {"plain http page", signedFeed(payload("1.5.0", "http://example.org/releases")), Verdict::malformed},
        {"payload not an object", signedFeed("[1, 2]"), Verdict::malformed},
    };
    for (const Case& test : cases) {
        const auto release = UpdateFeed::read(test.body, key.publicKey);
        Verdict verdict = Verdict::notNewer;
        if (!release) {
            verdict = release.error() == UpdateFeedError::notSigned ? Verdict::notSigned
                : release.error() == UpdateFeedError::badSignature  ? Verdict::badSignature
                                                                    : Verdict::malformed;
        } else if (UpdateFeed::isNewer(release->version, QStringLiteral("1.4.0"))) {
            verdict = Verdict::newer;
        }
        EXPECT_EQ(verdict, test.verdict) << test.name;
    }
}

TEST(FeedUpdater, ShowsANewerVersionFromAVerifiedFeed)
{
    const KeyPair key;
    const QByteArray bytes = payload("2.0.0", "https://example.org/releases/2.0.0");
    FeedServer server(envelope(bytes, key.sign(bytes)));
    UpdaterUnderTest test(server.address(), key.publicKey);
    ASSERT_TRUE(test.updater.isAvailable());
    ASSERT_TRUE(test.updater.canCheckForUpdates());
    QSignalSpy canCheck(&test.updater, &Updater::canCheckForUpdatesChanged);

    test.updater.checkForUpdates();
    EXPECT_FALSE(test.updater.canCheckForUpdates());
    test.updater.checkForUpdates();
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !test.shown.empty(); }));

    EXPECT_EQ(server.requests, 1);
    ASSERT_EQ(test.shown.size(), 1U);
    EXPECT_EQ(test.shown[0].kind, UpdateCheckOutcome::Kind::newerVersion);
    EXPECT_EQ(test.shown[0].release,
        (UpdateRelease{QStringLiteral("2.0.0"), QUrl(QStringLiteral("https://example.org/releases/2.0.0"))}));
    EXPECT_TRUE(test.shown[0].userInitiated);
    EXPECT_TRUE(test.updater.canCheckForUpdates());
    EXPECT_EQ(canCheck.size(), 2);
    EXPECT_TRUE(test.defaults.values.contains(FeedUpdater::lastCheckKey));
}

TEST(FeedUpdater, ReportsAFeedWithABadSignatureAsFailed)
{
    const KeyPair key;
    const KeyPair impostor;
    const QByteArray bytes = payload("2.0.0");
    FeedServer server(envelope(bytes, impostor.sign(bytes)));
    UpdaterUnderTest test(server.address(), key.publicKey);

    test.updater.checkForUpdates();
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !test.shown.empty(); }));
    EXPECT_EQ(test.shown[0].kind, UpdateCheckOutcome::Kind::failed);
    EXPECT_EQ(test.shown[0].release, std::nullopt);
    EXPECT_FALSE(test.shown[0].failure.isEmpty());
}

TEST(FeedUpdater, ChecksByItselfOnlyWhenAllowedAndShowsOnlyANewerVersion)
{
    const KeyPair key;
    const QByteArray bytes = payload("1.4.0");
    FeedServer server(envelope(bytes, key.sign(bytes)));
    UpdaterUnderTest test(server.address(), key.publicKey, 0.05);
    QTest::qWait(200);
    EXPECT_EQ(server.requests, 0);

    QSignalSpy automatic(&test.updater, &Updater::checksAutomaticallyChanged);
    test.updater.setChecksAutomatically(true);
    EXPECT_TRUE(test.updater.checksAutomatically());
    EXPECT_EQ(automatic.size(), 1);
    ASSERT_TRUE(
        kestrivalon::testing::waitFor([&] { return test.defaults.values.contains(FeedUpdater::lastCheckKey); }));
    EXPECT_EQ(server.requests, 1);
    // Up to date: nothing to tell the user about a check they did not ask for.
    EXPECT_TRUE(test.shown.empty());
}

TEST(FeedUpdater, StaysOffWithoutAnAcceptableFeed)
{
    const KeyPair key;
    FeedServer server(QByteArray("{}"));
    UpdaterUnderTest test(server.address().replace(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2")),
        key.publicKey, 0.05);
    EXPECT_FALSE(test.updater.isAvailable());
    EXPECT_FALSE(test.updater.canCheckForUpdates());
    test.updater.setChecksAutomatically(true);
    EXPECT_FALSE(test.updater.checksAutomatically());
    EXPECT_TRUE(test.defaults.values.empty());
    test.updater.checkForUpdates();
    QTest::qWait(200);
    EXPECT_EQ(server.requests, 0);
    EXPECT_TRUE(test.shown.empty());
}
