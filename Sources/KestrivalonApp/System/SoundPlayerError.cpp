#include "System/SoundPlayerError.h"

#include <QCoreApplication>

namespace kestrivalon {

QString SoundPlayerError::description() const
{
    switch (kind) {
    case Kind::noServer:
        return QCoreApplication::translate("SoundPlayerError", "No sound server is running.");
    case Kind::unknownSound:
        return QCoreApplication::translate("SoundPlayerError", "The sound could not be found.");
    case Kind::streamFailed:
        return QCoreApplication::translate("SoundPlayerError", "The sound server would not play the sound.");
    }
    return {};
}

} // namespace kestrivalon
