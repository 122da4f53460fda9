#pragma once

#include "System/UpdateCheckOutcome.h"

namespace kestrivalon {

// Tells the user what an update check found, in a small window that does not block: a newer
// version with a button that opens its page in the browser, that this version is the newest, or
// why the check failed.
struct UpdateNotice {
    UpdateNotice() = delete;

    static void present(const UpdateCheckOutcome& outcome, const QString& currentVersion);
};

} // namespace kestrivalon
