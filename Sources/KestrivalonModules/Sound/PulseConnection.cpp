#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <algorithm>
#include <array>

#include "System/SoundServerConnection.h"

namespace kestrivalon {
namespace {

std::string text(const char* value)
{
    return value != nullptr ? std::string(value) : std::string();
}

std::string propertyText(pa_proplist* properties, const char* key)
{
    return properties != nullptr ? text(pa_proplist_gets(properties, key)) : std::string();
}

// The server's events are dispatched by the GLib main context that Qt's default dispatcher runs.
// One loop for the process, made with the first connection: a connection may be dropped inside
// one of the loop's own callbacks, so the loop never goes with it.
pa_mainloop_api* mainLoop()
{
    static pa_glib_mainloop* const loop = pa_glib_mainloop_new(nullptr);
    return pa_glib_mainloop_get_api(loop);
}

pa_cvolume streamVolume(float volume, std::uint8_t channels)
{
    pa_cvolume result;
    // The player's volume is a linear amplitude; the server's scale is cubic.
    pa_cvolume_set(&result, channels, pa_sw_volume_from_linear(volume));
    return result;
}

// One tone: written from its samples as the server asks, then drained to its end.
class PulseStream final : public SoundServerStream {
public:
    PulseStream(pa_stream* stream, const WaveFile& wave, float volume, std::function<void()> ended)
        : m_stream(stream)
        , m_wave(wave)
        , m_volume(volume)
        , m_ended(std::move(ended))
    {
        pa_stream_set_state_callback(m_stream, &PulseStream::stateChanged, this);
        pa_stream_set_write_callback(m_stream, &PulseStream::write, this);
    }

    ~PulseStream() override
    {
        if (m_drain != nullptr) {
            // Cancelled, so its callback can never reach a stream that is gone.
            pa_operation_cancel(m_drain);
            pa_operation_unref(m_drain);
        }
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }

    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    bool connect()
    {
        const pa_cvolume initial = streamVolume(m_volume, static_cast<std::uint8_t>(m_wave.channels));
        return pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, &initial, nullptr) >= 0;
    }

    void setVolume(float volume) override
    {
        m_volume = volume;
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            // The server gives the stream its index once it is ready; the volume follows then.
            m_volumeChangedBeforeReady = true;
            return;
        }
        applyVolume();
    }

private:
    void applyVolume()
    {
        const pa_cvolume volume = streamVolume(m_volume, static_cast<std::uint8_t>(m_wave.channels));
        pa_operation* operation = pa_context_set_sink_input_volume(
            pa_stream_get_context(m_stream), pa_stream_get_index(m_stream), &volume, nullptr, nullptr);
        if (operation != nullptr) {
            pa_operation_unref(operation);
        }
        m_volumeChangedBeforeReady = false;
    }

    static void stateChanged(pa_stream* stream, void* self)
    {
        auto& that = *static_cast<PulseStream*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (that.m_volumeChangedBeforeReady) {
                that.applyVolume();
            }
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            that.m_ended();
            break;
        default:
            break;
        }
    }

    static void write(pa_stream* stream, std::size_t bytes, void* self)
    {
        auto& that = *static_cast<PulseStream*>(self);
        const auto* data = reinterpret_cast<const std::uint8_t*>(that.m_wave.samples.data());
        const std::size_t total = that.m_wave.samples.size() * sizeof(std::int16_t);
        const std::size_t count = std::min(bytes, total - that.m_writtenBytes);
        if (count > 0 && pa_stream_write(stream, data + that.m_writtenBytes, count, nullptr, 0, PA_SEEK_RELATIVE) == 0) {
            that.m_writtenBytes += count;
        }
        if (that.m_writtenBytes == total) {
            // All written: the tone ends when the server has played it out.
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            that.m_drain = pa_stream_drain(stream, &PulseStream::drained, self);
            if (that.m_drain == nullptr) {
                that.m_ended();
            }
        }
    }

    static void drained(pa_stream*, int, void* self) { static_cast<PulseStream*>(self)->m_ended(); }

    pa_stream* m_stream;
    const WaveFile& m_wave;
    float m_volume;
    std::function<void()> m_ended;
    pa_operation* m_drain = nullptr;
    std::size_t m_writtenBytes = 0;
    bool m_volumeChangedBeforeReady = false;
};

class PulseConnection final : public SoundServerConnection {
public:
    PulseConnection(const std::string& applicationName, Events events)
        : m_events(std::move(events))
    {
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName.c_str());
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "kestrivalon");
        m_context = pa_context_new_with_proplist(mainLoop(), nullptr, properties);
        pa_proplist_free(properties);
        if (m_context != nullptr) {
            pa_context_set_state_callback(m_context, &PulseConnection::stateChanged, this);
        }
    }

    ~PulseConnection() override
    {
        if (m_context != nullptr) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            // Pending requests are cancelled with the connection: their callbacks never run.
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
    }

    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    bool connect(const std::string& server) override
    {
        // Never start a server of our own: no server means no audio state, not a daemon we own.
        return m_context != nullptr
            && pa_context_connect(m_context, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr)
            >= 0;
    }

    const AudioSnapshot* snapshot() const override { return m_ready ? &m_state : nullptr; }

    std::unique_ptr<SoundServerStream> play(
        const WaveFile& wave, const std::string& name, float volume, std::function<void()> ended) override
    {
        if (!m_ready) {
            return nullptr;
        }
        const pa_sample_spec format{PA_SAMPLE_S16LE, wave.sampleRate, static_cast<std::uint8_t>(wave.channels)};
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        pa_stream* stream = pa_stream_new_with_proplist(m_context, name.c_str(), &format, nullptr, properties);
        pa_proplist_free(properties);
        if (stream == nullptr) {
            return nullptr;
        }
        auto result = std::make_unique<PulseStream>(stream, wave, volume, std::move(ended));
        if (!result->connect()) {
            return nullptr;
        }
        return result;
    }

private:
    enum Part : std::size_t { serverPart, sinksPart, sourcesPart, recordingsPart, partCount };
    struct Refresh {
        bool inFlight = false;
        bool again = false;
        bool loaded = false;
    };

    static PulseConnection& of(void* self) { return *static_cast<PulseConnection*>(self); }

    static void stateChanged(pa_context* context, void* self)
    {
        auto& that = of(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY: {
            pa_context_set_subscribe_callback(context, &PulseConnection::event, self);
            const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SERVER
                | PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT);
            if (pa_operation* operation = pa_context_subscribe(context, mask, nullptr, nullptr)) {
                pa_operation_unref(operation);
            }
            for (Part part : {serverPart, sinksPart, sourcesPart, recordingsPart}) {
                that.refresh(part);
            }
            that.m_events.ready();
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
        {
            // The library holds the context through this callback, so the owner may drop this
            // connection here; nothing of it is touched afterwards.
            const auto lost = that.m_events.lost;
            lost();
            break;
        }
        default:
            break;
        }
    }

    static void event(pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* self)
    {
        switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
        case PA_SUBSCRIPTION_EVENT_SERVER:
            of(self).refresh(serverPart);
            break;
        case PA_SUBSCRIPTION_EVENT_SINK:
            of(self).refresh(sinksPart);
            break;
        case PA_SUBSCRIPTION_EVENT_SOURCE:
            of(self).refresh(sourcesPart);
            break;
        case PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT:
            of(self).refresh(recordingsPart);
            break;
        default:
            break;
        }
    }

    static void serverInfo(pa_context*, const pa_server_info* info, void* self)
    {
        auto& that = of(self);
        if (info != nullptr) {
            that.m_state.defaultSinkName = text(info->default_sink_name);
            that.m_state.defaultSourceName = text(info->default_source_name);
        }
        that.refreshed(serverPart);
    }

    static AudioSnapshot::Sink sink(const pa_sink_info& info)
    {
        const pa_sink_port_info* port = info.active_port;
        return {
            .index = info.index,
            .name = text(info.name),
            .volume = static_cast<float>(pa_cvolume_avg(&info.volume)) / static_cast<float>(PA_VOLUME_NORM),
            .muted = info.mute != 0,
            .bus = propertyText(info.proplist, PA_PROP_DEVICE_BUS),
            .activePortName = port != nullptr ? text(port->name) : std::string(),
            .activePortType = port != nullptr ? port->type : AudioSnapshot::unknownPort,
        };
    }

    static AudioSnapshot::Source source(const pa_source_info& info)
    {
        return {.index = info.index, .name = text(info.name), .isMonitor = info.monitor_of_sink != PA_INVALID_INDEX};
    }

    static AudioSnapshot::Recording recording(const pa_source_output_info& info)
    {
        return {.index = info.index, .source = info.source, .corked = info.corked != 0,
            .resampleMethod = text(info.resample_method)};
    }

    // One entry of a listing, or its end: the complete list replaces the copy's.
    template <typename Info, typename Item>
    static void listed(void* self, const Info* info, int last, std::vector<Item> AudioSnapshot::*list, Part part,
        Item (*convert)(const Info&))
    {
        auto& that = of(self);
        if (last == 0 && info != nullptr) {
            (that.m_incoming.*list).push_back(convert(*info));
            return;
        }
        // A failed listing (last < 0) keeps the copy as it was.
        if (last > 0) {
            that.m_state.*list = std::move(that.m_incoming.*list);
        }
        (that.m_incoming.*list).clear();
        that.refreshed(part);
    }

    static void sinkInfo(pa_context*, const pa_sink_info* info, int last, void* self)
    {
        listed(self, info, last, &AudioSnapshot::sinks, sinksPart, &sink);
    }

    static void sourceInfo(pa_context*, const pa_source_info* info, int last, void* self)
    {
        listed(self, info, last, &AudioSnapshot::sources, sourcesPart, &source);
    }

    static void recordingInfo(pa_context*, const pa_source_output_info* info, int last, void* self)
    {
        listed(self, info, last, &AudioSnapshot::recordings, recordingsPart, &recording);
    }

    void refresh(Part part)
    {
        Refresh& state = m_refresh[part];
        if (state.inFlight) {
            // Ask again once the answer under way is in, so the last event is always read.
            state.again = true;
            return;
        }
        pa_operation* operation = nullptr;
        switch (part) {
        case serverPart:
            operation = pa_context_get_server_info(m_context, &PulseConnection::serverInfo, this);
            break;
        case sinksPart:
            operation = pa_context_get_sink_info_list(m_context, &PulseConnection::sinkInfo, this);
            break;
        case sourcesPart:
            operation = pa_context_get_source_info_list(m_context, &PulseConnection::sourceInfo, this);
            break;
        case recordingsPart:
            operation = pa_context_get_source_output_info_list(m_context, &PulseConnection::recordingInfo, this);
            break;
        case partCount:
            break;
        }
        if (operation != nullptr) {
            state.inFlight = true;
            pa_operation_unref(operation);
        }
    }

    void refreshed(Part part)
    {
        Refresh& state = m_refresh[part];
        state.inFlight = false;
        state.loaded = true;
        if (state.again) {
            state.again = false;
            refresh(part);
        }
        if (!m_ready) {
            m_ready = std::ranges::all_of(m_refresh, &Refresh::loaded);
            if (!m_ready) {
                return;
            }
        }
        m_events.snapshotChanged();
    }

    Events m_events;
    pa_context* m_context = nullptr;
    bool m_ready = false;
    std::array<Refresh, partCount> m_refresh{};
    AudioSnapshot m_state;
    // The lists being read; they replace the copy's once complete.
    AudioSnapshot m_incoming;
};

} // namespace
} // namespace kestrivalon

extern "C" __attribute__((visibility("default"))) std::unique_ptr<kestrivalon::SoundServerConnection> kestrivalonMakeSoundServerConnection(
    const std::string& applicationName, kestrivalon::SoundServerConnection::Events events)
{
    return std::make_unique<kestrivalon::PulseConnection>(applicationName, std::move(events));
}
