#pragma once

#include <QString>

namespace kestrivalon {

// What the user is told about their saved data.
struct StorageNotice {
    // Something saved could not be read; a copy of it is kept, and the rest was loaded.
    bool keptAside = false;
    // A change could not be saved.
    bool notSaved = false;
    // Plain text for those who look closer: where the copy is, why nothing is saved.
    QString details;

    friend bool operator==(const StorageNotice&, const StorageNotice&) = default;
};

} // namespace kestrivalon
