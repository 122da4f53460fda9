#include "System/PulseSoundPlayer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/volume.h>

#include <QTimer>

#include <algorithm>

#include "Reminders/ReminderSettings.h"
#include "System/LevelChangeFilter.h"
#include "System/PulseAudioClient.h"

namespace kestrivalon {
namespace {

pa_cvolume streamVolume(float volume, std::uint8_t channels)
{
    pa_cvolume result;
    // The player's volume is a linear amplitude, like a gain slider; the server's scale is cubic.
    pa_cvolume_set(&result, channels, pa_sw_volume_from_linear(volume));
    return result;
}

} // namespace

struct PulseSoundPlayer::Callbacks {
    static PulseSoundPlayer& player(void* self) { return *static_cast<PulseSoundPlayer*>(self); }

    static void state(pa_stream* stream, void* self)
    {
        auto& that = player(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (that.m_volumeChangedBeforeReady) {
                that.applyVolume();
            }
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            that.finishLater();
            break;
        default:
            break;
        }
    }

    static void write(pa_stream* stream, std::size_t bytes, void* self)
    {
        auto& that = player(self);
        const auto* data = reinterpret_cast<const std::uint8_t*>(that.m_playing->samples.data());
        const std::size_t total = that.m_playing->samples.size() * sizeof(std::int16_t);
        const std::size_t count = std::min(bytes, total - that.m_writtenBytes);
        if (count > 0 && pa_stream_write(stream, data + that.m_writtenBytes, count, nullptr, 0, PA_SEEK_RELATIVE) == 0) {
            that.m_writtenBytes += count;
        }
        if (that.m_writtenBytes == total) {
            // All written: the tone ends when the server has played it out.
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            that.m_drain = pa_stream_drain(stream, &Callbacks::drained, self);
            if (that.m_drain == nullptr) {
                that.finishLater();
            }
        }
    }

    static void drained(pa_stream*, int, void* self) { player(self).finishLater(); }
};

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
    pa_context* context = m_client.readyContext();
    if (context == nullptr) {
        // This tone is lost, but the next one need not wait out the client's pause between tries.
        m_client.retryNow();
        return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::noServer});
    }
    stop();
    const pa_sample_spec format{PA_SAMPLE_S16LE, wave->sampleRate, static_cast<std::uint8_t>(wave->channels)};
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    const std::string name(toneName);
    m_stream = pa_stream_new_with_proplist(context, name.c_str(), &format, nullptr, properties);
    pa_proplist_free(properties);
    if (m_stream == nullptr) {
        return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::streamFailed});
    }
    m_playing = wave;
    m_volume = LevelChangeFilter::clamped(volume);
    m_volumeChangedBeforeReady = false;
    pa_stream_set_state_callback(m_stream, &Callbacks::state, this);
    pa_stream_set_write_callback(m_stream, &Callbacks::write, this);
    const pa_cvolume initial = streamVolume(m_volume, format.channels);
    if (pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, &initial, nullptr) < 0) {
        release();
        return std::unexpected(SoundPlayerError{SoundPlayerError::Kind::streamFailed});
    }
    return {};
}

void PulseSoundPlayer::setVolume(float volume)
{
    if (m_stream == nullptr) {
        return;
    }
    m_volume = LevelChangeFilter::clamped(volume);
    if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        // The server gives the stream its index once it is ready; the volume follows then.
        m_volumeChangedBeforeReady = true;
        return;
    }
    applyVolume();
}

void PulseSoundPlayer::applyVolume()
{
    const pa_cvolume volume = streamVolume(m_volume, static_cast<std::uint8_t>(m_playing->channels));
    pa_operation* operation = pa_context_set_sink_input_volume(
        pa_stream_get_context(m_stream), pa_stream_get_index(m_stream), &volume, nullptr, nullptr);
    if (operation != nullptr) {
        pa_operation_unref(operation);
    }
    m_volumeChangedBeforeReady = false;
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
    if (m_drain != nullptr) {
        // Cancelled, so its callback can never reach a player that is gone.
        pa_operation_cancel(m_drain);
        pa_operation_unref(m_drain);
        m_drain = nullptr;
    }
    if (m_stream != nullptr) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_playing = nullptr;
    m_writtenBytes = 0;
}

} // namespace kestrivalon
