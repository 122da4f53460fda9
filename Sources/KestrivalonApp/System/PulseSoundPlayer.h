#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "System/AlertTones.h"
#include "System/SoundPlayer.h"
#include "System/SoundServerConnection.h"
#include "System/WaveFile.h"

namespace kestrivalon {

class PulseAudioClient;

// The sound player on the sound server connection: each tone is one playback stream (role
// "event") written from the tone's samples and drained to its end; its volume is the stream's,
// so a soft start changes it while the tone plays. Tones are read from the tones folder the first
// time they are asked for and kept.
class PulseSoundPlayer final : public SoundPlayer {
    Q_OBJECT

public:
    // The client must outlive the player; it is started here.
    explicit PulseSoundPlayer(PulseAudioClient& client,
        std::optional<std::filesystem::path> tonesFolder = AlertTones::folder(), QObject* parent = nullptr);
    ~PulseSoundPlayer() override;

    std::optional<double> length(std::string_view toneName) override;
    std::expected<void, SoundPlayerError> play(std::string_view toneName, float volume) override;
    void setVolume(float volume) override;
    void stop() override;
    bool isPlaying() const override { return m_stream != nullptr; }

private:
    const WaveFile* tone(std::string_view toneName);
    // Ends the stream on the next turn of the loop and reports the end, unless a newer tone
    // started meanwhile.
    void finishLater();
    void release();

    PulseAudioClient& m_client;
    std::optional<std::filesystem::path> m_folder;
    std::map<std::string, WaveFile, std::less<>> m_tones;
    std::unique_ptr<SoundServerStream> m_stream;
    unsigned m_serial = 0;
};

} // namespace kestrivalon
