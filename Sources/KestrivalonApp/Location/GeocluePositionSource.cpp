#include "Location/GeocluePositionSource.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGeoPositionInfoSource>
#include <QGuiApplication>
#include <QVariantMap>

namespace kestrivalon {

namespace {

const QString geoclueService = QStringLiteral("org.freedesktop.GeoClue2");
const QString managerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");

QString errorDescription(QGeoPositionInfoSource::Error error)
{
    switch (error) {
    case QGeoPositionInfoSource::ClosedError:
        return QCoreApplication::translate("GeocluePositionSource", "the location service stopped",
            "Reason inside 'Could not get your location (%1)'");
    case QGeoPositionInfoSource::UpdateTimeoutError:
        return QCoreApplication::translate("GeocluePositionSource", "no position came in time",
            "Reason inside 'Could not get your location (%1)'");
    default:
        return QCoreApplication::translate("GeocluePositionSource", "the location service reported an error",
            "Reason inside 'Could not get your location (%1)'");
    }
}

} // namespace

GeocluePositionSource::GeocluePositionSource(QObject* parent)
    : PositionSource(parent)
{
}

GeocluePositionSource::~GeocluePositionSource()
{
    stop();
}

PositionSource::Authorization GeocluePositionSource::authorization() const
{
    if (!QDBusConnection::systemBus().isConnected()
        || !QGeoPositionInfoSource::availableSources().contains(QStringLiteral("geoclue2"))) {
        return Authorization::denied;
    }
    // Access can be turned on or off in the desktop's settings at any time: a denial is asked
    // again on the next request, only a grant is kept.
    return m_authorization == Authorization::authorized ? Authorization::authorized : Authorization::notDetermined;
}

void GeocluePositionSource::requestAuthorization()
{
    if (m_checking) {
        return;
    }
    auto bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        m_authorization = Authorization::denied;
        Q_EMIT authorizationChanged();
        return;
    }
    // The manager's accuracy level says whether GeoClue will give positions at all: none when
    // location services are off. Read without blocking, unlike Qt's own check.
    auto message = QDBusMessage::createMethodCall(
        geoclueService, managerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << QStringLiteral("org.freedesktop.GeoClue2.Manager") << QStringLiteral("AvailableAccuracyLevel");
    m_checking = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        m_checking = false;
        const QDBusPendingReply<QDBusVariant> reply = *call;
        bool isNumber = false;
        const uint level = reply.isError() ? 0 : reply.value().variant().toUInt(&isNumber);
        m_authorization = isNumber && level > 0 ? Authorization::authorized : Authorization::denied;
        Q_EMIT authorizationChanged();
    });
}

void GeocluePositionSource::requestPosition()
{
    stop();
    QVariantMap parameters;
    const QString desktopId = QGuiApplication::desktopFileName();
    parameters.insert(QStringLiteral("desktopId"),
        desktopId.isEmpty() ? QCoreApplication::applicationName() : desktopId);
    m_source = QGeoPositionInfoSource::createSource(QStringLiteral("geoclue2"), parameters, this);
    if (!m_source) {
        answer(true, {});
        return;
    }
    // A city-sized fix is all prayer times need; no satellite receiver has to wake up for it.
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        if (!info.coordinate().isValid()) {
            return;
        }
        const auto coordinate = info.coordinate();
        stop();
        Q_EMIT positionReceived(coordinate.latitude(), coordinate.longitude());
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        if (error == QGeoPositionInfoSource::NoError) {
            return;
        }
        answer(error == QGeoPositionInfoSource::AccessError, errorDescription(error));
    });
    m_source->requestUpdate(0);
}

void GeocluePositionSource::answer(bool denial, const QString& description)
{
    stop();
    if (denial) {
        m_authorization = Authorization::notDetermined;
    }
    Q_EMIT failed(denial, description);
}

void GeocluePositionSource::stop()
{
    if (m_source) {
        // Disconnected first: whatever the source still reports belongs to a finished request.
        m_source->disconnect(this);
        m_source->deleteLater();
        m_source = nullptr;
    }
}

} // namespace kestrivalon
