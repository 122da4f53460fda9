#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "Location/GeocluePositionSource.h"
#include "Location/Gazetteer.h"
#include "Location/LocationService.h"
#include "TestSupport/FixturePlaceIndexSource.h"
#include "TestSupport/LocationPrinters.h"

using namespace kestrivalon;
using Authorization = PositionSource::Authorization;

namespace {

// GeoClue's manager as far as the source reads it: its available accuracy level. It offers no
// clients, so a request for a position is refused as GeoClue refuses one that its agent denies.
class FakeGeoclueManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Manager")
    Q_PROPERTY(uint AvailableAccuracyLevel READ availableAccuracyLevel)

public:
    explicit FakeGeoclueManager(uint level)
        : m_level(level)
    {
    }
    uint availableAccuracyLevel() const { return m_level; }

private:
    uint m_level;
};

// A private message bus of its own that the process takes for the system bus. Each test runs in
// a process of its own, so the address is set before Qt first connects to the system bus.
class PrivateSystemBus {
public:
    PrivateSystemBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000)) {
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
        }
    }

    ~PrivateSystemBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("geoclue"));
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    bool isRunning() const { return !m_address.isEmpty(); }

    // Serves the manager under GeoClue's name on the bus.
    bool serve(FakeGeoclueManager& manager)
    {
        auto bus = QDBusConnection::connectToBus(m_address, QStringLiteral("geoclue"));
        return bus.registerService(QStringLiteral("org.freedesktop.GeoClue2"))
            && bus.registerObject(QStringLiteral("/org/freedesktop/GeoClue2/Manager"), &manager,
                QDBusConnection::ExportAllProperties);
    }

private:
    QProcess m_daemon;
    QString m_address;
};

// The answer as a caller reads it when told of the change.
Authorization askedAuthorization(GeocluePositionSource& source)
{
    std::optional<Authorization> answer;
    const auto connection = QObject::connect(&source, &PositionSource::authorizationChanged, &source,
        [&] { answer = source.authorization(); });
    source.requestAuthorization();
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 5000)) {
        ADD_FAILURE() << "no answer";
    }
    QObject::disconnect(connection);
    return answer.value_or(Authorization::notDetermined);
}

} // namespace

TEST(GeocluePositionSourceTest, NoSystemBusMeansDenied)
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
    GeocluePositionSource source;
    EXPECT_EQ(source.authorization(), Authorization::denied);
}

TEST(GeocluePositionSourceTest, NoGeoclueOrNoAccuracyIsDeniedForThatRequest)
{
    PrivateSystemBus bus;
    ASSERT_TRUE(bus.isRunning());
    GeocluePositionSource source;
    EXPECT_EQ(source.authorization(), Authorization::notDetermined);
    // GeoClue is not on the bus.
    EXPECT_EQ(askedAuthorization(source), Authorization::denied);
    // A denial is asked again next time.
    EXPECT_EQ(source.authorization(), Authorization::notDetermined);

    FakeGeoclueManager off(0);
    ASSERT_TRUE(bus.serve(off));
    EXPECT_EQ(askedAuthorization(source), Authorization::denied);
}

TEST(GeocluePositionSourceTest, AnyAvailableAccuracyIsAGrantThatIsKept)
{
    PrivateSystemBus bus;
    ASSERT_TRUE(bus.isRunning());
    FakeGeoclueManager city(4);
    ASSERT_TRUE(bus.serve(city));
    GeocluePositionSource source;
    EXPECT_EQ(askedAuthorization(source), Authorization::authorized);
    EXPECT_EQ(source.authorization(), Authorization::authorized);
}

TEST(GeocluePositionSourceTest, ARefusedPositionRequestIsADenialAnsweredOnce)
{
    PrivateSystemBus bus;
    ASSERT_TRUE(bus.isRunning());
    FakeGeoclueManager city(4);
    ASSERT_TRUE(bus.serve(city));

    Gazetteer gazetteer(std::make_shared<FixturePlaceIndexSource>());
    auto* source = new GeocluePositionSource;
    LocationService service(source, gazetteer);
    std::vector<LocationResult> answers;
    QObject receiver;
    service.requestCurrentLocation(&receiver, [&](const LocationResult& result) { answers.push_back(result); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(answers, (std::vector<LocationResult>{std::unexpected(LocationServiceError::denied())}));
    EXPECT_EQ(service.state(), LocationService::State::idle);
}

#include "GeocluePositionSourceTests.moc"
