#include "Location/GeocluePositionSource.h"

#include "Location/GeoclueRequest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGeoPositionInfoSource>
#include <QGuiApplication>
#include <QThread>

namespace kestrivalon {

namespace {

const QString geoclueService = QStringLiteral("org.freedesktop.GeoClue2");
const QString managerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");

} // namespace

GeocluePositionSource::GeocluePositionSource(QObject* parent)
    : PositionSource(parent)
{
}

GeocluePositionSource::~GeocluePositionSource()
{
    stop();
    if (m_thread != nullptr) {
        m_thread->quit();
        // A request blocked inside the plugin may hold the thread; it then ends on its own.
        if (!m_thread->wait(1000)) {
            m_thread->setParent(nullptr);
            connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        }
    }
}

PositionSource::Authorization GeocluePositionSource::authorization() const
{
    if (!QDBusConnection::systemBus().isConnected()
        || !QGeoPositionInfoSource::availableSources().contains(QStringLiteral("geoclue2"))) {
        return Authorization::denied;
    }
    return m_authorization;
}

void GeocluePositionSource::requestAuthorization()
{
    if (m_checking) {
        return;
    }
    auto bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        report(Authorization::denied);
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
        report(isNumber && level > 0 ? Authorization::authorized : Authorization::denied);
    });
}

void GeocluePositionSource::report(Authorization authorization)
{
    m_authorization = authorization;
    Q_EMIT authorizationChanged();
    // Access can be turned on or off in the desktop's settings at any time: a denial holds for
    // the request it answered, and the next request asks again. Only a grant is kept.
    if (m_authorization == Authorization::denied) {
        m_authorization = Authorization::notDetermined;
    }
}

void GeocluePositionSource::requestPosition()
{
    stop();
    if (m_thread == nullptr) {
        m_thread = new QThread(this);
        m_thread->setObjectName(QStringLiteral("geoclue"));
        m_thread->start();
    }
    const QString desktopId = QGuiApplication::desktopFileName();
    auto* request = new GeoclueRequest(desktopId.isEmpty() ? QCoreApplication::applicationName() : desktopId);
    request->moveToThread(m_thread);
    m_request = request;
    // Queued back to the main thread; an answer of a request since stopped finds another one
    // current and is dropped.
    connect(request, &GeoclueRequest::positioned, this, [this, request](double latitude, double longitude) {
        if (request == m_request) {
            stop();
            Q_EMIT positionReceived(latitude, longitude);
        }
    }, Qt::QueuedConnection);
    connect(request, &GeoclueRequest::failed, this, [this, request](bool denial, const QString& description) {
        if (request == m_request) {
            stop();
            if (denial) {
                m_authorization = Authorization::notDetermined;
            }
            Q_EMIT failed(denial, description);
        }
    }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(request, &GeoclueRequest::start, Qt::QueuedConnection);
}

void GeocluePositionSource::stop()
{
    if (m_request != nullptr) {
        m_request->disconnect(this);
        // Deleted on its own thread, after whatever it is doing there.
        m_request->deleteLater();
        m_request = nullptr;
    }
}

} // namespace kestrivalon
