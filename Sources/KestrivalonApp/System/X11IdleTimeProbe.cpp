#include "System/X11IdleTimeProbe.h"

#include <cstdlib>
#include <set>

#include <QLoggingCategory>

#include <xcb/screensaver.h>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcIdleTime, "kestrivalon.idletime")

// The causes of an unknown answer, each logged once per process.
enum class IdleUnknownCause { noX11, noExtension };

void logIdleOnce(IdleUnknownCause cause, const QString& text)
{
    static std::set<IdleUnknownCause> logged;
    if (logged.insert(cause).second) {
        qCWarning(lcIdleTime).noquote() << text;
    }
}

} // namespace

X11IdleTimeProbe::X11IdleTimeProbe()
    : X11IdleTimeProbe(X11Connection::ofApplicationWithSessionInput())
{
}

X11IdleTimeProbe::X11IdleTimeProbe(std::optional<X11Connection> x11)
    : m_x11(std::move(x11))
{
}

std::optional<double> X11IdleTimeProbe::secondsSinceLastInput() const
{
    if (!m_x11) {
        logIdleOnce(IdleUnknownCause::noX11,
            QStringLiteral("The time since the last input is unknown (%1); the user counts as present.")
                .arg(X11Connection::unavailableReason(true)));
        return std::nullopt;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_x11->connection, &xcb_screensaver_id);
    if (extension == nullptr || extension->present == 0) {
        logIdleOnce(IdleUnknownCause::noExtension,
            QStringLiteral("The time since the last input is unknown: the X server lacks the MIT-SCREEN-SAVER "
                           "extension; the user counts as present."));
        return std::nullopt;
    }
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_screensaver_query_info_reply_t> reply(xcb_screensaver_query_info_reply(
        m_x11->connection, xcb_screensaver_query_info(m_x11->connection, m_x11->root), &error));
    std::free(error);
    if (!reply) {
        return std::nullopt;
    }
    return reply->ms_since_user_input / 1000.0;
}

} // namespace kestrivalon
