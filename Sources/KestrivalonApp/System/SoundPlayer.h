#pragma once

#include <QObject>

#include <expected>
#include <optional>
#include <string_view>

#include "System/SoundPlayerError.h"

namespace kestrivalon {

// Plays one alert tone at a time (ReminderSettings::soundNames) at a volume. The reminder sound
// asks the length first (to decide on the soft start and how long to pause the media), starts the
// tone at volume 0 for a soft start and raises it in steps with setVolume. Starting a tone stops
// the one playing. Main thread only.
class SoundPlayer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The tone's length in seconds, or nothing when there is no such tone.
    virtual std::optional<double> length(std::string_view toneName) = 0;
    // Starts the tone at a volume from 0 to 1 (linear amplitude, clamped).
    virtual std::expected<void, SoundPlayerError> play(std::string_view toneName, float volume) = 0;
    // Changes the volume of the tone playing; nothing when none plays.
    virtual void setVolume(float volume) = 0;
    // Stops the tone playing, without a finished signal.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

Q_SIGNALS:
    // The tone played to its end, or the server went away while it played.
    void finished();
};

} // namespace kestrivalon
