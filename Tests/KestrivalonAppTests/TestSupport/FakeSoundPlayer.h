#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Reminders/ReminderSettings.h"
#include "System/SoundPlayer.h"

namespace kestrivalon {

// A sound player that records what it is asked: every tone started with its volume, every volume
// change and every stop. Each known tone lasts one second unless `lengths` says otherwise; set
// `failure` to make play() fail. finish() ends the tone as if it had played out.
class FakeSoundPlayer final : public SoundPlayer {
public:
    struct Play {
        std::string tone;
        float volume = 0;

        friend bool operator==(const Play&, const Play&) = default;
    };

    FakeSoundPlayer()
    {
        for (std::string_view name : ReminderSettings::soundNames) {
            lengths.emplace(std::string(name), 1.0);
        }
    }

    std::optional<double> length(std::string_view toneName) override
    {
        const auto found = lengths.find(toneName);
        return found != lengths.end() ? std::optional(found->second) : std::nullopt;
    }

    std::expected<void, SoundPlayerError> play(std::string_view toneName, float volume) override
    {
        if (failure) {
            return std::unexpected(*failure);
        }
        if (!lengths.contains(toneName)) {
            return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::unknownSound});
        }
        playing = true;
        plays.push_back({std::string(toneName), volume});
        return {};
    }

    void setVolume(float volume) override
    {
        if (playing) {
            volumes.push_back(volume);
        }
    }

    void stop() override
    {
        ++stops;
        playing = false;
    }

    bool isPlaying() const override { return playing; }

    void finish()
    {
        playing = false;
        Q_EMIT finished();
    }

    std::map<std::string, double, std::less<>> lengths;
    std::optional<SoundPlayerError> failure;
    std::vector<Play> plays;
    std::vector<float> volumes;
    int stops = 0;
    bool playing = false;
};

} // namespace kestrivalon
