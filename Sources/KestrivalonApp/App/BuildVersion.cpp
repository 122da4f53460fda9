/*
 * Turns the two version macros of the generated header into strings fixed when the program is
 * compiled.
 */
#include "App/BuildVersion.h"

// Generated from cmake/KestrivalonBuildVersion.h.in.
#include "KestrivalonBuildVersion.h"

namespace kestrivalon::BuildVersion {

QString shortVersion()
{
    return QStringLiteral(KESTRIVALON_SHORT_VERSION);
}

QString buildNumber()
{
    return QStringLiteral(KESTRIVALON_BUILD_NUMBER);
}

} // namespace kestrivalon::BuildVersion
