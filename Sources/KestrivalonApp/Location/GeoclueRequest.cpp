#include "Location/GeoclueRequest.h"

#include <QCoreApplication>
#include <QGeoPositionInfoSource>
#include <QVariantMap>

namespace kestrivalon {

namespace {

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

GeoclueRequest::GeoclueRequest(QString desktopId)
    : m_desktopId(std::move(desktopId))
{
}

void GeoclueRequest::start()
{
    m_source = QGeoPositionInfoSource::createSource(
        QStringLiteral("geoclue2"), {{QStringLiteral("desktopId"), m_desktopId}}, this);
    if (m_source == nullptr) {
        finish();
        Q_EMIT failed(true, {});
        return;
    }
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
        if (m_answered || !info.coordinate().isValid()) {
            return;
        }
        finish();
        Q_EMIT positioned(info.coordinate().latitude(), info.coordinate().longitude());
    });
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, [this](QGeoPositionInfoSource::Error error) {
        if (m_answered || error == QGeoPositionInfoSource::NoError) {
            return;
        }
        finish();
        Q_EMIT failed(error == QGeoPositionInfoSource::AccessError, errorDescription(error));
    });
    // A city-sized fix is all prayer times need; no satellite receiver has to wake up for it.
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);
    if (!m_answered) {
        m_source->requestUpdate(0);
    }
}

void GeoclueRequest::finish()
{
    m_answered = true;
    if (m_source != nullptr) {
        m_source->disconnect(this);
        m_source->deleteLater();
        m_source = nullptr;
    }
}

} // namespace kestrivalon
