#pragma once

// Readable gtest output for the location service's answers.

#include <ostream>

#include "Location/LocationServiceError.h"
#include "SettingsPrinters.h"

namespace kestrivalon {

inline void PrintTo(const LocationServiceError& error, std::ostream* out)
{
    *out << "error(" << static_cast<int>(error.kind()) << ", \"" << error.message().toStdString() << "\")";
}

// Found through the template arguments' namespace.
inline void PrintTo(const LocationResult& result, std::ostream* out)
{
    if (result) {
        PrintTo(*result, out);
    } else {
        PrintTo(result.error(), out);
    }
}

} // namespace kestrivalon
