/*
 * Tests the update check from the configured address to the message on screen: which addresses and
 * keys are accepted, which signed feeds are believed, how FeedUpdater behaves against awkward
 * servers, and how a failure is displayed. Feeds are built by payload and envelope, signed with a
 * fresh KeyPair and served over loopback, and the outcomes are collected in UpdaterUnderTest.
 * FeedServer answers from the test's own event loop, so a test must wait with that loop running.
 * FloodServer has its own thread, so it goes on sending while the main thread is blocked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sodium.h>

#include "Support/Json.h"
#include "System/FeedUpdater.h"
#include "System/UpdateConfiguration.h"
#include "System/UpdateFeed.h"
#include "System/UpdateNotice.h"
#include "TestSupport/FakeUserDefaults.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/QtPrinters.h"
#include "WaitFor.h"

using namespace kestrivalon;

namespace {

// A new signing key pair for each instance, so two instances stand for two unrelated signers. Both
// buffers get their full size before the constructor body runs, because libsodium writes straight
// into them.
struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');

    KeyPair()
    {
        // sodium_init answers 0 the first time, 1 when the library is already initialised and -1
        // on failure, so a second KeyPair in the same process must accept 1 too.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
            reinterpret_cast<unsigned char*>(secretKey.data()));
    }

    // Signs the exact bytes given and returns the signature apart from them. The length pointer
    // may be null because a detached signature has a fixed size, crypto_sign_BYTES.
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

// The defaults form an acceptable release, so a test case can spoil one field and leave the others
// valid.
QByteArray payload(const std::string& version, const std::string& page = "https://example.org/releases/new",
    const std::string& application = "Kestrivalon")
{
    return QByteArray::fromStdString(Json{{"application", application}, {"version", version}, {"page", page}}.dump());
}

// The payload travels as base64 text inside the outer JSON, so the receiver can check the
// signature over the very bytes that were signed, whatever the order or spacing of their JSON.
// Without a signature the field is left out altogether, not written as empty.
QByteArray envelope(const QByteArray& payloadBytes, const std::optional<QByteArray>& signature)
{
    Json object{{"payload", payloadBytes.toBase64().toStdString()}};
    if (signature) {
        object["signature"] = signature->toBase64().toStdString();
    }
    return QByteArray::fromStdString(object.dump());
}

// A one-page web server on this machine, answering every request with the same body, or with
// the same whole response (status line and headers included).
class FeedServer {
public:
    // A type of its own lets the constructors tell a complete response from a mere body, as both
    // are byte arrays.
    struct Raw {
        QByteArray response;
    };

    // Puts a matching 200 header in front of the body and hands the whole to the other
    // constructor. The length is taken from the body itself, so the client knows where it ends.
    explicit FeedServer(const QByteArray& body, const QHostAddress& address = QHostAddress::LocalHost)
        : FeedServer(Raw{"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                         "Content-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body},
            address)
    {
    }

    explicit FeedServer(Raw raw, const QHostAddress& address = QHostAddress::LocalHost)
        : m_response(std::move(raw.response))
    {
        // Port 0 lets the system pick a free port, so several servers can run side by side;
        // address() and port() report the one chosen.
        EXPECT_TRUE(m_server.listen(address, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied each time.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces, so they are gathered until the blank line
                    // that ends the headers. The buffer is shared by all connections, so clients
                    // have to send their requests one after another.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n")) {
                        return;
                    }
                    // Counted only once the headers are complete; a connection that sends nothing
                    // does not raise the number.
                    ++requests;
                    m_request.clear();
                    socket->write(m_response);
                    // Looked up when the request arrives, so a test may set the flag after
                    // constructing the server.
                    if (trickle) {
                        // One byte now and then, for as long as the client listens.
                        auto* drip = new QTimer(socket);
                        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
                        // The timer is a child of the socket and is destroyed with it, so the
                        // dripping ends when the client hangs up.
                        drip->start(100);
                        return;
                    }
                    // Closes only after the pending response bytes are written; the disconnected
                    // signal then deletes the socket.
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString address(const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2/feed.json").arg(host).arg(m_server.serverPort());
    }
    quint16 port() const { return m_server.serverPort(); }

    int requests = 0;
    bool trickle = false;

private:
    QTcpServer m_server;
    QByteArray m_response;
    QByteArray m_request;
};

// A server on a thread of its own that answers with an endless chunked body, as fast as the
// client takes it, and counts what it could send (stopping at a cap, so a test that fails
// still ends).
class FloodServer {
public:
    // 256 MiB, far above the 16 MiB the test tolerates, so reaching the cap still shows up as a
    // failure.
    static constexpr qint64 cap = 256 * 1024 * 1024;

    // Binds to a free loopback port and reads its number back with getsockname. The socket is
    // listening before the thread starts, so a client can connect even if accept has not been
    // reached yet.
    FloodServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(m_socket, 1), 0);
        EXPECT_EQ(::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    // The order matters. The flag ends the sending loop, and the shutdown wakes a thread still
    // blocked in accept because no client came. The listening socket is closed only after the
    // join, when the thread can no longer use its descriptor.
    ~FloodServer()
    {
        m_stop = true;
        ::shutdown(m_socket, SHUT_RDWR);
        m_thread.join();
        ::close(m_socket);
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/feed.json").arg(m_port); }

    // Written by the server thread and read by the test, hence atomic. It counts bytes the kernel
    // accepted, which includes data still in socket buffers that the client has not read.
    std::atomic<qint64> sent{0};

private:
    // Serves a single client and then ends. The request is received once and not examined, since
    // the answer is the same whatever was asked.
    void serve()
    {
        const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            return;
        }
        // A tenth of a second for sending and receiving. Without it a send to a client that has
        // stopped reading would block for good, m_stop would go unnoticed and the destructor would
        // hang in join.
        const timeval wait{0, 100'000};
        ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char request[4096];
        (void)::recv(client, request, sizeof request, 0);
        const QByteArray head
            = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
        // Chunk sizes are written in hexadecimal: 10000 is 65536, the number of x bytes that
        // follow. With the size line and the closing line break one chunk takes 7 + 65536 + 2 =
        // 65545 bytes.
        const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
        (void)::send(client, head.constData(), static_cast<size_t>(head.size()), MSG_NOSIGNAL);
        while (!m_stop && sent < cap) {
            // MSG_NOSIGNAL turns writing to a closed connection into an error result; otherwise
            // SIGPIPE would end the whole test program.
            const ssize_t written = ::send(client, chunk.constData(), static_cast<size_t>(chunk.size()), MSG_NOSIGNAL);
            if (written > 0) {
                // A timed-out or interrupted send falls through to the loop condition and is tried
                // again; another error means the client is gone and ends the loop.
                sent += written;
            } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                break;
            }
        }
        ::close(client);
    }

    int m_socket = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// A FeedUpdater posing as version 1.4.0, with its settings and its outcomes in reach of the test.
// The default delay of 60 seconds keeps the automatic first check from interfering with tests that
// start a check themselves.
struct UpdaterUnderTest {
    UpdaterUnderTest(const QString& feed, const QByteArray& publicKey, double firstAutomaticCheckDelay = 60,
        double requestDeadline = 60, std::optional<std::filesystem::path> networkModule = std::nullopt)
        : updater(defaults,
            FeedUpdater::Options{.configuration = {feed, QString::fromLatin1(publicKey.toBase64())},
                .currentVersion = QStringLiteral("1.4.0"),
                .present = [this](const UpdateCheckOutcome& outcome) { shown.push_back(outcome); },
                .firstAutomaticCheckDelay = firstAutomaticCheckDelay,
                .requestDeadline = requestDeadline,
                .networkModule = std::move(networkModule)})
    {
    }

    // Declared before updater on purpose: the updater is constructed with defaults and its
    // callback appends to shown, so both must exist before it and outlive it. Members are
    // destroyed in reverse order.
    FakeUserDefaults defaults;
    std::vector<UpdateCheckOutcome> shown;
    FeedUpdater updater;
};

} // namespace

TEST(UpdateConfiguration, AcceptsHttpsAndPlainHttpOnlyOnThisMachineAndNeedsAKey)
{
    // Any 32 bytes will do as a key here, because only its form is examined and nothing is
    // verified with it.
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
        // User information: the written text names one host, the request reaches another.
        {QStringLiteral("http://127.0.0.1:80@evil.example/feed.json"), key, false, QStringLiteral("evil.example")},
        {QStringLiteral("http://localhost:x@evil.example/feed.json"), key, false, QStringLiteral("evil.example")},
        {QStringLiteral("http://localhost@127.0.0.1/feed.json"), key, false, QStringLiteral("127.0.0.1")},
        {QStringLiteral("https://someone@updates.example.org/feed.json"), key, false,
            QStringLiteral("updates.example.org")},
        {QStringLiteral("https://updates.example.org/feeds/@latest.json"), key, true,
            QStringLiteral("updates.example.org")},
        {QStringLiteral("http://LOCALHOST/feed.json"), key, false, QStringLiteral("localhost")},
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
        // The host is expected even for refused configurations, as long as the address can be
        // parsed and has one.
        EXPECT_EQ(configuration.feedHost(), test.host) << test.address;
    }
}

TEST(UpdateFeed, BelievesOnlyASignedFeedAndOffersOnlyANewerVersion)
{
    const KeyPair key;
    const KeyPair otherKey;
    const auto signedFeed = [&](const QByteArray& bytes) { return envelope(bytes, key.sign(bytes)); };
    // Signed while it says 1.5.0 and altered to 9.5.0 afterwards, so the signature is genuine but
    // belongs to other bytes.
    QByteArray tampered = payload("1.5.0");
    const QByteArray tamperedSignature = key.sign(tampered);
    tampered.replace("1.5.0", "9.5.0");

    // Folds two steps into one result: whether the feed can be read, and whether its version is
    // newer than 1.4.0.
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
        // Remains the verdict when the feed is read without error but offers nothing newer.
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
    // Set up before the check starts, because the first change happens inside checkForUpdates
    // itself.
    QSignalSpy canCheck(&test.updater, &Updater::canCheckForUpdatesChanged);

    test.updater.checkForUpdates();
    EXPECT_FALSE(test.updater.canCheckForUpdates());
    // Asked again while the first check is under way: this must start no second request and
    // produce no second outcome, as the counts below confirm.
    test.updater.checkForUpdates();
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !test.shown.empty(); }));

    EXPECT_EQ(server.requests, 1);
    ASSERT_EQ(test.shown.size(), 1U);
    EXPECT_EQ(test.shown[0].kind, UpdateCheckOutcome::Kind::newerVersion);
    EXPECT_EQ(test.shown[0].release,
        (UpdateRelease{QStringLiteral("2.0.0"), QUrl(QStringLiteral("https://example.org/releases/2.0.0"))}));
    EXPECT_TRUE(test.shown[0].userInitiated);
    EXPECT_TRUE(test.updater.canCheckForUpdates());
    // One change to false when the check starts and one back to true when it ends.
    EXPECT_EQ(canCheck.size(), 2);
    EXPECT_TRUE(test.defaults.values.contains(FeedUpdater::lastCheckKey));
}

TEST(FeedUpdater, ReportsAFeedWithABadSignatureAsFailed)
{
    const KeyPair key;
    const KeyPair impostor;
    const QByteArray bytes = payload("2.0.0");
    // The content is a perfectly good newer release; only the signing key differs from the one the
    // updater was given, so the failure must come from the signature.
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
    // The same version as the installed one, so a successful check has nothing to offer.
    const QByteArray bytes = payload("1.4.0");
    FeedServer server(envelope(bytes, key.sign(bytes)));
    UpdaterUnderTest test(server.address(), key.publicKey, 0.05);
    // Four times the delay of 0.05 seconds, long enough for an automatic check to have happened if
    // it were not switched off.
    QTest::qWait(200);
    EXPECT_EQ(server.requests, 0);

    QSignalSpy automatic(&test.updater, &Updater::checksAutomaticallyChanged);
    test.updater.setChecksAutomatically(true);
    EXPECT_TRUE(test.updater.checksAutomatically());
    EXPECT_EQ(automatic.size(), 1);
    // No outcome will be shown, so the stored time of the last check is the sign that the check is
    // over.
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
    // Switching automatic checks on must have no effect here: the value stays false and nothing is
    // written to the settings.
    test.updater.setChecksAutomatically(true);
    EXPECT_FALSE(test.updater.checksAutomatically());
    EXPECT_TRUE(test.defaults.values.empty());
    test.updater.checkForUpdates();
    QTest::qWait(200);
    EXPECT_EQ(server.requests, 0);
    EXPECT_TRUE(test.shown.empty());
}

// Without the network module (or a library it needs) a check fails at once with a message,
// logged once with the reason, and the next check is a day away.
TEST(FeedUpdater, FailsACheckWithoutItsNetworkModuleAndSaysWhy)
{
    const KeyPair key;
    FeedServer server(QByteArray("{}"));
    QTemporaryDir noModules;
    LogCapture log;
    // The module path points into an empty directory, so loading must fail. The feed itself is
    // acceptable, which is why the updater still counts as available.
    UpdaterUnderTest test(server.address(), key.publicKey, 60, 60,
        std::filesystem::path(noModules.path().toStdString()) / "network.so");
    ASSERT_TRUE(test.updater.isAvailable());
    test.updater.checkForUpdates();
    test.updater.checkForUpdates();
    // Nothing waits before this line: both failures are delivered during the calls, and the first
    // one does not block the second.
    ASSERT_EQ(test.shown.size(), 2U);
    EXPECT_EQ(test.shown[0].kind, UpdateCheckOutcome::Kind::failed);
    EXPECT_EQ(test.shown[0].failure,
        QStringLiteral("This installation cannot reach the network: a part of it is missing."));
    EXPECT_TRUE(test.updater.canCheckForUpdates());
    EXPECT_TRUE(test.defaults.values.contains(FeedUpdater::lastCheckKey));
    EXPECT_EQ(server.requests, 0);
    // Two failed checks, but a single line in the log.
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(log.lines().front().startsWith(
        QStringLiteral("kestrivalon.updater: Updates cannot be checked: the network module cannot be loaded (")));
}

TEST(FeedUpdater, FollowsNoRedirectToAnAddressWithUserInformation)
{
    const KeyPair key;
    // A newer release signed with the right key: had a forbidden redirect been followed, the check
    // would have succeeded, so a failure proves that it was not.
    const QByteArray bytes = payload("2.0.0");
    // The page the redirect would really reach, on another address of this machine.
    FeedServer elsewhere(envelope(bytes, key.sign(bytes)), QHostAddress(QStringLiteral("127.0.0.2")));
    struct Case {
        const char* name;
        QString target;
    };
    const Case cases[] = {
        {"user information", QStringLiteral("http://127.0.0.1:1@127.0.0.2:%1/feed.json").arg(elsewhere.port())},
        {"another host", elsewhere.address(QStringLiteral("127.0.0.2"))},
    };
    for (const Case& test : cases) {
        FeedServer redirecting(FeedServer::Raw{"HTTP/1.1 302 Found\r\nLocation: " + test.target.toUtf8()
            + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"});
        UpdaterUnderTest check(redirecting.address(), key.publicKey);
        check.updater.checkForUpdates();
        ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !check.shown.empty(); })) << test.name;
        EXPECT_EQ(check.shown[0].kind, UpdateCheckOutcome::Kind::failed) << test.name;
        // Exactly one request shows that the check got as far as the redirect and did not fail
        // earlier.
        EXPECT_EQ(redirecting.requests, 1) << test.name;
    }
    EXPECT_EQ(elsewhere.requests, 0);

    // A redirect that keeps to the rules is followed.
    FeedServer feed(envelope(bytes, key.sign(bytes)));
    FeedServer redirecting(FeedServer::Raw{"HTTP/1.1 302 Found\r\nLocation: " + feed.address().toUtf8()
        + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"});
    UpdaterUnderTest check(redirecting.address(), key.publicKey);
    check.updater.checkForUpdates();
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !check.shown.empty(); }));
    EXPECT_EQ(check.shown[0].kind, UpdateCheckOutcome::Kind::newerVersion);
}

TEST(FeedUpdater, EndsACheckThatATricklingServerDrawsOutByItsDeadline)
{
    const KeyPair key;
    // Promises 1000 bytes but sends one every 100 ms, which would take about 100 seconds. As data
    // keeps arriving, a limit on silence alone would not end the check; the limit on the whole
    // request has to.
    FeedServer server(FeedServer::Raw{"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                      "Content-Length: 1000\r\n\r\n"});
    server.trickle = true;
    // The deadline is 1 second. The wait below allows 6, so a late end is reported by the elapsed
    // time, which must stay under 3 seconds, and not merely as a wait that ran out.
    UpdaterUnderTest check(server.address(), key.publicKey, 60, 1.0);
    QElapsedTimer elapsed;
    elapsed.start();
    check.updater.checkForUpdates();
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !check.shown.empty(); }, std::chrono::seconds(6)));
    EXPECT_LT(elapsed.elapsed(), 3000);
    EXPECT_EQ(check.shown[0].kind, UpdateCheckOutcome::Kind::failed);
    EXPECT_EQ(check.shown[0].failure, QStringLiteral("The update server took too long to answer."));
    EXPECT_TRUE(check.updater.canCheckForUpdates());
}

TEST(FeedUpdater, ReadsNoMoreThanTheSizeLimitOfAnEndlessBodyEvenWhileTheProgramIsBusy)
{
    const KeyPair key;
    FloodServer server;
    UpdaterUnderTest check(server.address(), key.publicKey);
    check.updater.checkForUpdates();
    // Bytes sent mean that the connection stands and the answer has begun, so the pause that
    // follows falls in the middle of the transfer.
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return server.sent > 0; }));
    // The main thread is busy for a while: the network layer must not read ahead meanwhile.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // The updater can notice the oversized body only when the event loop runs again, so the
    // outcome arrives after the pause.
    ASSERT_TRUE(kestrivalon::testing::waitFor([&] { return !check.shown.empty(); }));
    EXPECT_EQ(check.shown[0].kind, UpdateCheckOutcome::Kind::failed);
    EXPECT_EQ(check.shown[0].failure, QStringLiteral("The update information could not be read."));
    // What the server could hand over is the read buffer and the sockets' own buffers.
    EXPECT_LT(server.sent.load(), 16 * 1024 * 1024);
}

TEST(UpdateNotice, ShowsAServersWordsAsPlainText)
{
    // Carries a link in HTML, as a server could put into its status text. A label that guesses the
    // format of its text would take this for rich text and display a link.
    const QString reason = QStringLiteral("Error transferring http://127.0.0.1/feed.json - server replied: "
                                          "<a href=\"https://evil.example\">Update now</a>");
    UpdateNotice::present({UpdateCheckOutcome::Kind::failed, std::nullopt, reason, true}, QStringLiteral("1.4.0"));
    // The notice hands back no pointer and does not block, so its box is looked up among the
    // application's top-level windows.
    QMessageBox* box = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QMessageBox*>(window)) {
            box = found;
        }
    }
    ASSERT_NE(box, nullptr);
    // Makes sure that a label with the server's words was really found; otherwise the checks in
    // the loop could be skipped and the test would pass without testing anything.
    bool shown = false;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("evil.example"))) {
            shown = true;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_FALSE(label->openExternalLinks());
        }
    }
    EXPECT_TRUE(shown);
    // Removes the box so that it does not stay among the top-level windows, where a later search
    // would find it.
    delete box;
}
