#include "System/DisplaySession.h"

namespace kestrivalon::DisplaySession {

bool isWayland(const QProcessEnvironment& environment)
{
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

std::optional<QString> platformPlugin(const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() || !isWayland(environment)) {
        return std::nullopt;
    }
    // Qt reads "-platform name", also written with two dashes; the first argument is the program.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform")) {
            return std::nullopt;
        }
    }
    // Qt tries the plugins of the list in turn.
    return QStringLiteral("xcb;wayland");
}

} // namespace kestrivalon::DisplaySession
