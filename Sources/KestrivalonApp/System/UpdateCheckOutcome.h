#pragma once

#include <optional>

#include <QString>

#include "System/UpdateFeed.h"

namespace kestrivalon {

// What one update check found.
struct UpdateCheckOutcome {
    enum class Kind { newerVersion, upToDate, failed };

    Kind kind = Kind::failed;
    // The newer release, for `newerVersion`.
    std::optional<UpdateRelease> release;
    // For `failed`: the user-visible reason.
    QString failure;
    // Whether the user asked for the check (then every outcome is shown) or it ran by itself
    // (then only a newer version is).
    bool userInitiated = false;
};

} // namespace kestrivalon
