#include "System/FileChooserPortal.h"

#include <mutex>
#include <utility>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace kestrivalon {

// The portal's filter list, a(sa(us)): each filter a name and its rules, a rule a kind (0 a glob
// pattern, 1 a MIME type) and its text.
struct FileChooserPortalRule {
    uint kind = 0;
    QString text;
};

struct FileChooserPortalFilter {
    QString name;
    QList<FileChooserPortalRule> rules;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FileChooserPortalRule& rule)
{
    argument.beginStructure();
    argument << rule.kind << rule.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileChooserPortalRule& rule)
{
    argument.beginStructure();
    argument >> rule.kind >> rule.text;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const FileChooserPortalFilter& filter)
{
    argument.beginStructure();
    argument << filter.name << filter.rules;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileChooserPortalFilter& filter)
{
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}

} // namespace kestrivalon

Q_DECLARE_METATYPE(kestrivalon::FileChooserPortalRule)
Q_DECLARE_METATYPE(kestrivalon::FileChooserPortalFilter)

namespace kestrivalon {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

void registerPortalTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<FileChooserPortalRule>();
        qDBusRegisterMetaType<QList<FileChooserPortalRule>>();
        qDBusRegisterMetaType<FileChooserPortalFilter>();
        qDBusRegisterMetaType<QList<FileChooserPortalFilter>>();
    });
}

QList<FileChooserPortalFilter> portalFilters(const std::vector<FileChooserPortal::Filter>& filters)
{
    QList<FileChooserPortalFilter> list;
    for (const FileChooserPortal::Filter& filter : filters) {
        FileChooserPortalFilter entry{filter.name, {}};
        for (const QString& pattern : filter.patterns) {
            entry.rules.append({0, pattern});
        }
        list.append(entry);
    }
    return list;
}

// A token of our own for each request, from which the portal names the request object.
QString nextToken()
{
    static int counter = 0;
    return QStringLiteral("kestrivalon%1").arg(++counter);
}

// Where the portal puts the request object of a token: the caller's unique name without its
// colon and with its dots as underscores.
QString requestPath(const QDBusConnection& bus, const QString& token)
{
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender + QLatin1Char('/') + token;
}

} // namespace

FileChooserPortalRequest::FileChooserPortalRequest(
    const QDBusConnection& bus, std::function<void(FileChooserPortal::Answer)> answered, QObject* context)
    : QObject(context)
    , m_bus(bus)
    , m_answered(std::move(answered))
{
}

FileChooserPortalRequest::~FileChooserPortalRequest()
{
    stopFollowing();
}

bool FileChooserPortalRequest::follow(const QString& path)
{
    if (!m_answered || path == m_path) {
        return true;
    }
    stopFollowing();
    m_path = path;
    return m_bus.connect(QString(), m_path, requestInterface, QStringLiteral("Response"), this,
        SLOT(handleResponse(uint, QVariantMap)));
}

void FileChooserPortalRequest::stopFollowing()
{
    if (!m_path.isEmpty()) {
        m_bus.disconnect(QString(), m_path, requestInterface, QStringLiteral("Response"), this,
            SLOT(handleResponse(uint, QVariantMap)));
        m_path.clear();
    }
}

void FileChooserPortalRequest::answer(const FileChooserPortal::Answer& answer)
{
    if (!m_answered) {
        return;
    }
    stopFollowing();
    auto answered = std::exchange(m_answered, nullptr);
    deleteLater();
    answered(answer);
}

void FileChooserPortalRequest::handleResponse(uint response, const QVariantMap& results)
{
    answer(FileChooserPortal::answerOf(response, results));
}

FileChooserPortal::Answer FileChooserPortal::answerOf(uint response, const QVariantMap& results)
{
    // 0: the user chose; 1: cancelled; 2: ended some other way.
    if (response != 0) {
        return {Outcome::cancelled, {}};
    }
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    const QUrl chosen = uris.isEmpty() ? QUrl() : QUrl(uris.constFirst());
    if (!chosen.isLocalFile()) {
        return {Outcome::cancelled, {}};
    }
    return {Outcome::chosen, chosen.toLocalFile()};
}

QString FileChooserPortal::parentWindowHandle(const QWidget* window)
{
    if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    return QStringLiteral("x11:") + QString::number(window->window()->winId(), 16);
}

void FileChooserPortal::openFile(
    const QDBusConnection& bus, const Request& request, QObject* context, std::function<void(Answer)> answered)
{
    auto* pending = new FileChooserPortalRequest(bus, std::move(answered), context);
    if (!bus.isConnected()) {
        QTimer::singleShot(0, pending, [pending] { pending->answer({Outcome::unavailable, {}}); });
        return;
    }
    registerPortalTypes();
    // Followed before the call: the answer may come before the call's reply.
    const QString token = nextToken();
    pending->follow(requestPath(bus, token));

    const QList<FileChooserPortalFilter> filters = portalFilters(request.filters);
    QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("accept_label"), request.acceptLabel},
    };
    if (!filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.constFirst()));
    }
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.FileChooser"), QStringLiteral("OpenFile"));
    call << request.parentWindow << request.title << options;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, pending, [pending](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<QDBusObjectPath> reply = *done;
        done->deleteLater();
        // No portal, or one without a file chooser.
        if (reply.isError()) {
            pending->answer({Outcome::unavailable, {}});
            return;
        }
        if (!pending->follow(reply.value().path())) {
            pending->answer({Outcome::unavailable, {}});
        }
    });
}

} // namespace kestrivalon
