#include "Settings/LaunchAtLogin.h"

#include <QCoreApplication>

namespace kestrivalon {

QString LaunchAtLoginError::description() const
{
    switch (m_kind) {
    case Kind::unrepresentablePath:
        return QCoreApplication::translate("LaunchAtLogin",
            "The program's location cannot be written into an autostart entry.",
            "Shown after \"Could not change this setting: \" when the program's path holds control "
            "characters or is not valid UTF-8.");
    case Kind::fileSystem:
        return m_detail;
    }
    return m_detail;
}

} // namespace kestrivalon
