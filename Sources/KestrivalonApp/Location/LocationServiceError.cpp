#include "Location/LocationServiceError.h"

#include <QCoreApplication>

namespace kestrivalon {

QString LocationServiceError::description() const
{
    switch (m_kind) {
    case Kind::failed:
        return QCoreApplication::translate("LocationServiceError",
            "Could not get your location (%1). Enter your city or coordinates manually.",
            "Shown when finding the current location failed; %1 is the reason")
            .arg(m_message);
    case Kind::denied:
        return QCoreApplication::translate("LocationServiceError",
            "Location access is off. Turn on location services in your desktop's privacy settings, or enter your "
            "city manually.",
            "Shown when the desktop's location service is off, refused or missing");
    case Kind::timedOut:
        return QCoreApplication::translate("LocationServiceError",
            "Could not get your location. Enter your city or coordinates manually.",
            "Shown when no position arrived in time");
    case Kind::notFound:
        return QCoreApplication::translate("LocationServiceError",
            "No place found. Check the spelling or enter the coordinates manually.",
            "Shown when no place matches the typed text");
    case Kind::busy:
        return QCoreApplication::translate("LocationServiceError",
            "Please wait, a location request is already running.",
            "Shown when the current location is asked for twice");
    }
    return {};
}

} // namespace kestrivalon
