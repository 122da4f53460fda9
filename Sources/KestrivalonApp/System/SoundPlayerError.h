#pragma once

#include <QString>

namespace kestrivalon {

// Why a sound did not start. The caller sees it at once: a sound that cannot play is never a
// silent success.
struct SoundPlayerError {
    enum class Kind {
        // No sound server to play to (none running, or the connection is not ready yet).
        noServer,
        // No tone by that name, or its file is missing or unreadable.
        unknownSound,
        // The server refused the stream.
        streamFailed,
    };

    Kind kind = Kind::noServer;

    QString description() const;

    friend bool operator==(const SoundPlayerError&, const SoundPlayerError&) = default;
};

} // namespace kestrivalon
