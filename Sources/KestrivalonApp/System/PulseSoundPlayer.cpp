#include "System/PulseSoundPlayer.h"

#include <QTimer>

#include <algorithm>

#include "Reminders/ReminderSettings.h"
#include "System/LevelChangeFilter.h"
#include "System/PulseAudioClient.h"

namespace kestrivalon {

PulseSoundPlayer::PulseSoundPlayer(
    PulseAudioClient& client, std::optional<std::filesystem::path> tonesFolder, QObject* parent)
    : SoundPlayer(parent)
    , m_client(client)
    , m_folder(std::move(tonesFolder))
{
    // Streams live on the client's connection and must go before it does.
    connect(&m_client, &PulseAudioClient::disconnecting, this, [this] {
        if (m_stream != nullptr) {
            finishLater();
            release();
        }
    });
    m_client.start();
}

PulseSoundPlayer::~PulseSoundPlayer()
{
    release();
}

const WaveFile* PulseSoundPlayer::tone(std::string_view toneName)
{
    if (!m_folder || std::ranges::find(ReminderSettings::soundNames, toneName) == ReminderSettings::soundNames.end()) {
        return nullptr;
    }
    if (const auto found = m_tones.find(toneName); found != m_tones.end()) {
        return &found->second;
    }
    auto wave = WaveFile::read(AlertTones::file(*m_folder, toneName));
    if (!wave || wave->samples.empty()) {
        return nullptr;
    }
    return &m_tones.emplace(std::string(toneName), std::move(*wave)).first->second;
}

std::optional<double> PulseSoundPlayer::length(std::string_view toneName)
{
    const WaveFile* wave = tone(toneName);
    return wave != nullptr ? std::optional(wave->duration()) : std::nullopt;
}

std::expected<void, SoundPlayerError> PulseSoundPlayer::play(std::string_view toneName, float volume)
{
    const WaveFile* wave = tone(toneName);
    if (wave == nullptr) {
        return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::unknownSound});
    }
    SoundServerConnection* connection = m_client.readyConnection();
    if (connection == nullptr) {
        // This tone is lost, but the next one need not wait out the client's pause between tries.
        m_client.retryNow();
        return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::noServer});
    }
    stop();
    m_stream = connection->play(*wave, std::string(toneName), LevelChangeFilter::clamped(volume), [this] { finishLater(); });
    if (m_stream == nullptr) {
        return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::streamFailed});
    }
    return {};
}

void PulseSoundPlayer::setVolume(float volume)
{
    if (m_stream != nullptr) {
        m_stream->setVolume(LevelChangeFilter::clamped(volume));
    }
}

void PulseSoundPlayer::stop()
{
    // An end already on its way is not reported for a tone that was stopped.
    ++m_serial;
    release();
}

void PulseSoundPlayer::finishLater()
{
    QTimer::singleShot(0, this, [this, serial = m_serial] {
        if (serial != m_serial) {
            return;
        }
        release();
        Q_EMIT finished();
    });
}

void PulseSoundPlayer::release()
{
    m_stream.reset();
}

} // namespace kestrivalon
