#include "System/PulseAudioClient.h"

#include <pulse/context.h>
#include <pulse/glib-mainloop.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>
#include <pulse/volume.h>

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLoggingCategory>

namespace kestrivalon {
namespace {

Q_LOGGING_CATEGORY(audioLog, "kestrivalon.audio")

std::string text(const char* value)
{
    return value != nullptr ? std::string(value) : std::string();
}

std::string propertyText(pa_proplist* properties, const char* key)
{
    return properties != nullptr ? text(pa_proplist_gets(properties, key)) : std::string();
}

} // namespace

struct PulseAudioClient::Callbacks {
    static PulseAudioClient& client(void* self) { return *static_cast<PulseAudioClient*>(self); }

    static void state(pa_context*, void* self) { client(self).contextStateChanged(); }

    static void event(pa_context*, pa_subscription_event_type_t type, std::uint32_t, void* self)
    {
        switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
        case PA_SUBSCRIPTION_EVENT_SERVER:
            client(self).refresh(serverPart);
            break;
        case PA_SUBSCRIPTION_EVENT_SINK:
            client(self).refresh(sinksPart);
            break;
        case PA_SUBSCRIPTION_EVENT_SOURCE:
            client(self).refresh(sourcesPart);
            break;
        case PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT:
            client(self).refresh(recordingsPart);
            break;
        default:
            break;
        }
    }

    static void serverInfo(pa_context*, const pa_server_info* info, void* self)
    {
        auto& that = client(self);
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
        auto& that = client(self);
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
};

PulseAudioClient::RetryPlan PulseAudioClient::retryAfterFailure(std::chrono::seconds interval, SocketState socket)
{
    switch (socket) {
    case SocketState::absent:
        return {.pause = std::nullopt, .nextInterval = firstRetryInterval};
    case SocketState::present:
        break;
    case SocketState::unwatchable:
        interval = std::max(interval, firstUnwatchedRetryInterval);
        break;
    }
    interval = std::clamp(interval, firstRetryInterval, longestRetryInterval);
    return {.pause = interval, .nextInterval = std::min(interval * 2, longestRetryInterval)};
}

PulseAudioClient::PulseAudioClient(Scheduler& scheduler, const Clock& clock, QString server, QObject* parent)
    : QObject(parent)
    , m_server(std::move(server))
    , m_retry(scheduler, clock, this)
    , m_socket(SoundServerSocket::path(m_server, SoundServerSocket::Environment::current()), this)
{
    connect(&m_socket, &SocketWatch::appeared, this, [this] {
        // A server is (re)starting: try it now, and soon again should it not be listening yet.
        m_retryInterval = firstRetryInterval;
        if (m_context == nullptr) {
            connectToServer();
        }
    });
}

PulseAudioClient::~PulseAudioClient()
{
    dropContext();
    if (m_mainLoop != nullptr) {
        pa_glib_mainloop_free(m_mainLoop);
    }
}

void PulseAudioClient::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // The server's events are dispatched by the GLib main context that Qt's default dispatcher
    // runs; without it they would never arrive (and nothing would block either).
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr || !dispatcher->inherits("QEventDispatcherGlib")) {
        qCWarning(audioLog, "the event loop is not GLib's: the sound server's events will not arrive");
    }
    m_mainLoop = pa_glib_mainloop_new(nullptr);
    connectToServer();
}

pa_context* PulseAudioClient::readyContext() const
{
    return m_ready ? m_context : nullptr;
}

void PulseAudioClient::retryNow()
{
    if (m_started && m_context == nullptr) {
        connectToServer();
    }
}

void PulseAudioClient::connectToServer()
{
    dropContext();
    m_retry.cancel();
    ++m_attempts;
    pa_proplist* properties = pa_proplist_new();
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.isEmpty() ? "Kestrivalon" : name.constData());
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "kestrivalon");
    m_context = pa_context_new_with_proplist(pa_glib_mainloop_get_api(m_mainLoop), nullptr, properties);
    pa_proplist_free(properties);
    if (m_context == nullptr) {
        connectionLost();
        return;
    }
    pa_context_set_state_callback(m_context, &Callbacks::state, this);
    const QByteArray server = m_server.toUtf8();
    // Never start a server of our own: no server means no audio state, not a daemon we own.
    if (pa_context_connect(m_context, server.isEmpty() ? nullptr : server.constData(), PA_CONTEXT_NOAUTOSPAWN, nullptr)
        < 0) {
        connectionLost();
    }
}

void PulseAudioClient::connectionLost()
{
    dropContext();
    // A failure inside pa_context_connect reports itself twice (the state, then the result):
    // one pause for one try.
    if (m_retry.isPending()) {
        return;
    }
    // Watch before looking, so a socket made in between is still reported.
    m_socket.setActive(true);
    SocketState socket = SocketState::unwatchable;
    if (m_socket.isActive()) {
        socket = m_socket.socketExists() ? SocketState::present : SocketState::absent;
    }
    const RetryPlan plan = retryAfterFailure(m_retryInterval, socket);
    m_retryInterval = plan.nextInterval;
    if (plan.pause) {
        const auto seconds = static_cast<double>(plan.pause->count());
        m_retry.start(seconds, seconds / 10, [this] { connectToServer(); });
    }
}

void PulseAudioClient::dropContext()
{
    const bool wasReady = m_ready;
    m_ready = false;
    m_refresh = {};
    m_state = {};
    m_incoming = {};
    if (m_context != nullptr) {
        Q_EMIT disconnecting();
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        // Pending requests are cancelled with the connection: their callbacks never run.
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (wasReady) {
        Q_EMIT snapshotChanged();
    }
}

void PulseAudioClient::contextStateChanged()
{
    switch (pa_context_get_state(m_context)) {
    case PA_CONTEXT_READY: {
        m_retryInterval = firstRetryInterval;
        m_socket.setActive(false);
        pa_context_set_subscribe_callback(m_context, &Callbacks::event, this);
        const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK
            | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT);
        if (pa_operation* operation = pa_context_subscribe(m_context, mask, nullptr, nullptr)) {
            pa_operation_unref(operation);
        }
        for (Part part : {serverPart, sinksPart, sourcesPart, recordingsPart}) {
            refresh(part);
        }
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The library holds the connection through this callback, so it may be released here.
        connectionLost();
        break;
    default:
        break;
    }
}

void PulseAudioClient::refresh(Part part)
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
        operation = pa_context_get_server_info(m_context, &Callbacks::serverInfo, this);
        break;
    case sinksPart:
        operation = pa_context_get_sink_info_list(m_context, &Callbacks::sinkInfo, this);
        break;
    case sourcesPart:
        operation = pa_context_get_source_info_list(m_context, &Callbacks::sourceInfo, this);
        break;
    case recordingsPart:
        operation = pa_context_get_source_output_info_list(m_context, &Callbacks::recordingInfo, this);
        break;
    case partCount:
        break;
    }
    if (operation != nullptr) {
        state.inFlight = true;
        pa_operation_unref(operation);
    }
}

void PulseAudioClient::refreshed(Part part)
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
    Q_EMIT snapshotChanged();
}

} // namespace kestrivalon
