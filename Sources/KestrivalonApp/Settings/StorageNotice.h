#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <QString>

namespace kestrivalon {

// Where a copy of saved data is kept, for the user to find it.
struct KeptCopy {
    // The file that holds the copy.
    QString file{};
    // The copy's key among the file's values; empty when the file itself is the copy.
    QString key{};

    friend bool operator==(const KeptCopy&, const KeptCopy&) = default;
};

// What the user is told about their saved data.
struct StorageNotice {
    // Something saved could not be read; a copy of it is kept, and the rest was loaded.
    bool keptAside = false;
    // A change could not be saved.
    bool notSaved = false;
    // Where the copies of what could not be read are.
    std::vector<KeptCopy> copies{};
    // The settings, by their keys in the settings record, whose stored values could not be read and
    // that are at their defaults now; the record as it was stored is among the copies.
    std::vector<std::string> resetSettings{};
    // Why nothing will be saved at all: the file and the system's reason.
    QString notSaving{};

    // Takes in what `other` tells besides: its flags, and the copies and settings not yet named.
    void add(const StorageNotice& other)
    {
        keptAside = keptAside || other.keptAside;
        notSaved = notSaved || other.notSaved;
        for (const KeptCopy& copy : other.copies) {
            if (std::find(copies.begin(), copies.end(), copy) == copies.end()) {
                copies.push_back(copy);
            }
        }
        for (const std::string& setting : other.resetSettings) {
            if (std::find(resetSettings.begin(), resetSettings.end(), setting) == resetSettings.end()) {
                resetSettings.push_back(setting);
            }
        }
        if (notSaving.isEmpty()) {
            notSaving = other.notSaving;
        }
    }
    bool isEmpty() const { return *this == StorageNotice{}; }

    friend bool operator==(const StorageNotice&, const StorageNotice&) = default;
};

} // namespace kestrivalon
