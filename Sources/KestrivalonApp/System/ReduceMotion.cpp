#include "System/ReduceMotion.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace kestrivalon {

namespace {

const QString settingsPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString settingsPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The portal's older Read wraps the value in a second variant: the value itself.
QVariant settingValue(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

ReduceMotion::ReduceMotion(QDBusConnection bus, QObject* parent)
    : QObject(parent)
{
    if (!bus.isConnected()) {
        return;
    }
    // Subscribed before asking, so a change made in between is not lost.
    bus.connect(settingsPortalService, settingsPortalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(settingsPortalService, settingsPortalPath, settingsInterface, QStringLiteral("Read"));
    read << QString::fromLatin1(settingsNamespace) << QString::fromLatin1(animationsKey);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No portal, or a desktop without the setting: full motion.
        if (!reply.isError()) {
            take(reply.value().variant());
        }
    });
}

std::function<bool()> ReduceMotion::query() const
{
    // The program makes the source before its windows and ends it after them.
    return [this] { return m_reduces; };
}

void ReduceMotion::settingChanged(const QDBusMessage& change)
{
    // The namespace, the key and the value.
    const QList<QVariant> arguments = change.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == QLatin1String(settingsNamespace)
        && arguments[1].toString() == QLatin1String(animationsKey)) {
        take(arguments[2]);
    }
}

void ReduceMotion::take(const QVariant& value)
{
    const QVariant setting = settingValue(value);
    if (setting.typeId() == QMetaType::Bool) {
        m_reduces = !setting.toBool();
    }
}

} // namespace kestrivalon
