/*
 * Checks that ReduceMotion learns from the desktop's settings portal whether animations are
 * wanted, using a portal played by the test on a private D-Bus daemon. The portal object and the
 * ReduceMotion under test hold separate connections to that daemon, so calls, replies and signals
 * arrive only while the Qt event loop runs, which is why the tests wait between steps. The portal
 * has to be registered before the source is created, because the source asks for the value once
 * and afterwards relies on change signals.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

#include "System/ReduceMotion.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/WaitUntil.h"

using namespace kestrivalon;

namespace {

// The desktop portal's settings as GNOME's portal offers them: Read answers the value wrapped
// twice, as the portal's first version does; a change is announced with SettingChanged.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    FakeSettingsPortal(PrivateBus& bus, bool animations)
        : animationsEnabled(animations)
        , m_bus(bus.connect(QStringLiteral("settings-portal")))
    {
        // The object is exported before the service name is claimed, so whoever sees the name can
        // already call Read. If the export fails, the name is not claimed and registered stays
        // false.
        registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                         QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    void change(const QString& group, const QString& key, bool value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("SettingChanged"));
        // The signal wraps the value in one variant, while Read wraps it in two, so the receiver
        // has to unwrap both shapes.
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        m_bus.send(signal);
    }

    bool registered = false;
    bool animationsEnabled;
    int reads = 0;

public Q_SLOTS:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        ++reads;
        if (group != QLatin1String(ReduceMotion::settingsNamespace) || key != QLatin1String(ReduceMotion::animationsKey)) {
            // A setting other than the animation switch is answered with an empty string in the
            // same double wrapping, and still counts as a read.
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(animationsEnabled)));
    }

private:
    QDBusConnection m_bus;
};

} // namespace

// The answer comes from the portal without waiting for it, and follows the desktop's switch.
TEST(ReduceMotionTest, ReadsTheDesktopsSwitchThroughThePortalAndFollowsIt)
{
    if (!PrivateBus::isInstalled()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    // Animations are off at the desktop, so the expected answer is the opposite value: reduces()
    // becomes true.
    FakeSettingsPortal portal(bus, false);
    ASSERT_TRUE(portal.registered);

    ReduceMotion source(bus.connect(QStringLiteral("reduce-motion")));
    const auto reduces = source.query();
    EXPECT_FALSE(reduces()) << "full motion until the answer comes";
    ASSERT_TRUE(waitUntil([&] { return reduces(); }));

    // Another setting's change changes nothing.
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("cursor-blink"), true);
    // An ignored signal leaves nothing to wait for, so the test allows a fixed time for its
    // delivery. The value sent was true; taken for the animation switch, it would have turned
    // reduces() to false.
    QTest::qWait(100);
    EXPECT_TRUE(reduces());
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(waitUntil([&] { return !reduces(); }));
    portal.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), false);
    ASSERT_TRUE(waitUntil([&] { return reduces(); }));
    EXPECT_EQ(portal.reads, 1) << "asked once, then followed";
}

TEST(ReduceMotionTest, WithoutAPortalMotionStaysFull)
{
    if (!PrivateBus::isInstalled()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    ReduceMotion source(bus.connect(QStringLiteral("no-portal")));
    // Leaves time for an unanswered request to come back as an error before the result is checked.
    QTest::qWait(200);
    EXPECT_FALSE(source.reduces());
    // No bus was connected under this name, so the connection object is a disconnected one.
    ReduceMotion noBus(QDBusConnection(QStringLiteral("never-connected")));
    EXPECT_FALSE(noBus.reduces());
}

#include "ReduceMotionTests.moc"
