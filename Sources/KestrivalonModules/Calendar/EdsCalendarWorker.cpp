/*
 * Reads busy times from the calendars of Evolution Data Server on a thread of its own and hands
 * them to the owner as whole, sorted snapshots. Calls to the worker are posted to that thread's
 * GLib main loop, where connecting opens the enabled calendars and watching sets the span to read.
 * Registry signals, view signals, finished connections and new spans lead to one delayed refresh,
 * which reads the span again from every open calendar. A snapshot needs both a registry and a
 * span, and the two may arrive in either order. Shutdown cancels, stops the loop and joins the
 * thread before the shared state is freed.
 */
#include "System/CalendarWorker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include <QLoggingCategory>

#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcCalendar, "kestrivalon.calendar")

// How long a calendar may take to come online before it is read from its local copy. Waiting
// longer only delays the first answer; a remote calendar that connects later reports a change.
constexpr guint32 connectWaitSeconds = 1;
// The D-Bus name of Evolution Data Server's source registry.
constexpr const char* registryService = "org.gnome.evolution.dataserver.Sources5";
// Changes come in bursts (an edited event is removed and added); they are read once, together.
constexpr guint refreshDelayMilliseconds = 150;

// Whether a calendar event makes its time busy: not all day, not cancelled or tentative, neither
// shown as free (transparent) nor marked free or tentative by X-MICROSOFT-CDO-BUSYSTATUS. An
// out-of-office event stays busy.
bool isBusy(ICalComponent* event, ICalTime* start)
{
    if (i_cal_time_is_date(start) != 0) {
        return false;
    }
    const ICalPropertyStatus status = i_cal_component_get_status(event);
    if (status == I_CAL_STATUS_CANCELLED || status == I_CAL_STATUS_TENTATIVE) {
        return false;
    }
    // Only the first TRANSP property counts. The getter hands over a reference, so the value is
    // read out before the property is released.
    if (ICalProperty* transparency = i_cal_component_get_first_property(event, I_CAL_TRANSP_PROPERTY)) {
        const ICalPropertyTransp value = i_cal_property_get_transp(transparency);
        g_object_unref(transparency);
        if (value == I_CAL_TRANSP_TRANSPARENT || value == I_CAL_TRANSP_TRANSPARENTNOCONFLICT) {
            return false;
        }
    }
    // The returned copy is ours to free, hence the comparison is kept in a flag before g_free. An
    // event without the property gives null and stays busy, as does any value other than the two
    // compared.
    if (gchar* busyStatus = e_cal_util_component_dup_x_property(event, "X-MICROSOFT-CDO-BUSYSTATUS")) {
        const bool free
            = g_ascii_strcasecmp(busyStatus, "FREE") == 0 || g_ascii_strcasecmp(busyStatus, "TENTATIVE") == 0;
        g_free(busyStatus);
        if (free) {
            return false;
        }
    }
    return true;
}

Date instant(ICalTime* time)
{
    // A floating time (no zone) is read in the system's zone, as the calendar shows it.
    ICalTimezone* zone = i_cal_time_get_timezone(time);
    if (zone == nullptr) {
        zone = e_cal_util_get_system_timezone();
    }
    return Date::fromUnixSeconds(static_cast<double>(i_cal_time_as_timet_with_zone(time, zone)));
}

// Called by refresh() through EDS for each instance, so a repeating event adds one interval per
// occurrence. Returning FALSE would end the enumeration early, so skipped instances return TRUE as
// well.
gboolean collectInstance(ICalComponent* event, ICalTime* start, ICalTime* end, gpointer data,
    GCancellable* /*cancellable*/, GError** /*error*/)
{
    auto& intervals = *static_cast<std::vector<BusyInterval>*>(data);
    if (isBusy(event, start)) {
        // The summary still belongs to the event and is copied into the interval. An event without
        // one gets no title rather than an empty one.
        const gchar* summary = i_cal_component_get_summary(event);
        intervals.push_back({instant(start), instant(end),
            summary != nullptr ? std::optional<std::string>(summary) : std::nullopt});
    }
    return TRUE;
}

// Shared by the owner's thread and the worker thread. The owner uses only the context (through
// post), the cancellable and the thread handle once the worker runs; everything else is left to
// the worker, which is why there is no lock.
struct State {
    struct Posted {
        State* state;
        std::function<void(State&)> function;
    };
    // Allocated for each asynchronous connection and freed by connected(), which needs the uid to
    // clear the matching entry in `connecting`.
    struct ConnectRequest {
        State* state;
        std::string uid;
    };
    // Holds one reference to the client and, if watching worked, one to the view; close() releases
    // both. Copies share these pointers, so only the one kept in the map may be closed.
    struct Calendar {
        ECalClient* client = nullptr;
        ECalClientView* view = nullptr;
        std::vector<gulong> viewHandlers;
    };

    explicit State(CalendarWorker::Callbacks givenCallbacks)
        : callbacks(std::move(givenCallbacks))
        , context(g_main_context_new())
        , loop(g_main_loop_new(context, FALSE))
        , cancellable(g_cancellable_new())
    {
    }

    ~State()
    {
        g_object_unref(cancellable);
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }

    // Sources and signal handlers keep the raw address of this object, so it must neither be
    // copied nor moved.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Runs the function on the worker's loop, always later, never on the calling thread.
    void post(std::function<void(State&)> function)
    {
        // Idle sources of equal priority run in the order they were attached, so posted calls keep
        // their order. The context holds its own reference after the attach, and removing the
        // source deletes the Posted through the destroy function.
        GSource* source = g_idle_source_new();
        g_source_set_callback(
            source,
            [](gpointer data) -> gboolean {
                auto* posted = static_cast<Posted*>(data);
                posted->function(*posted->state);
                return G_SOURCE_REMOVE;
            },
            new Posted{this, std::move(function)}, [](gpointer data) { delete static_cast<Posted*>(data); });
        g_source_attach(source, context);
        g_source_unref(source);
    }

    bool cancelled() const { return g_cancellable_is_cancelled(cancellable) != 0; }

    void run()
    {
        // Makes this context the one that asynchronous results and D-Bus signals started on this
        // thread are delivered to. Without it connected() would be called on the default context,
        // outside the worker.
        g_main_context_push_thread_default(context);
        g_main_loop_run(loop);
        // Every connection still under way reports its cancellation before the state goes.
        while (pendingConnects > 0) {
            g_main_context_iteration(context, TRUE);
        }
        for (auto& [uid, calendar] : calendars) {
            close(calendar);
        }
        calendars.clear();
        if (registry != nullptr) {
            for (const gulong handler : registryHandlers) {
                g_signal_handler_disconnect(registry, handler);
            }
            g_object_unref(registry);
            registry = nullptr;
        }
        // Runs what is already due without waiting. A refresh timer not yet due is destroyed with
        // the context and never fires.
        while (g_main_context_iteration(context, FALSE) != 0) {
        }
        g_main_context_pop_thread_default(context);
    }

    void connect()
    {
        if (cancelled()) {
            return;
        }
        if (registry == nullptr) {
            GError* error = nullptr;
            // The registry object is made even when no service answers for it, so the service is
            // started (or found running) first: that fails at once when the session has no EDS.
            if (startRegistryService(&error)) {
                registry = e_source_registry_new_sync(cancellable, &error);
            }
            if (registry == nullptr) {
                // Logged once: the owner tries again on each request.
                static std::atomic<bool> logged = false;
                // The flag is shared by all states in the process, and each has its own thread;
                // the atomic exchange lets exactly one of them log.
                if (!logged.exchange(true)) {
                    qCWarning(lcCalendar).noquote()
                        << QStringLiteral("The calendars cannot be read: no Evolution Data Server (%1).")
                               .arg(QString::fromUtf8(error != nullptr ? error->message : "no reason given"));
                }
                // The registry stays null here, so the next connect() starts over from the service
                // call.
                g_clear_error(&error);
                callbacks.accessDecided(false);
                return;
            }
            // Connected once, when the registry is made; a later connect() skips this block. The
            // swapped form passes the state as the first argument, so one handler serves all four
            // signals.
            for (const char* signal : {"source-added", "source-removed", "source-enabled", "source-disabled"}) {
                registryHandlers.push_back(g_signal_connect_swapped(registry, signal,
                    G_CALLBACK(+[](State* state) { state->openCalendars(); }), this));
            }
        }
        callbacks.accessDecided(true);
        openCalendars();
    }

    bool startRegistryService(GError** error)
    {
        GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, error);
        if (bus == nullptr) {
            return false;
        }
        // Blocks until the bus replies. The number in the reply tells a fresh start (1) from a
        // service already running (2); both are fine here, so only a missing reply counts as
        // failure.
        GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "StartServiceByName", g_variant_new("(su)", registryService, 0U),
            G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable, error);
        g_object_unref(bus);
        if (reply == nullptr) {
            return false;
        }
        g_variant_unref(reply);
        return true;
    }

    void watch(Date from, Date to)
    {
        // The newest span replaces the earlier one. Without a registry it is only remembered, and
        // while connections are under way the last of them schedules the read.
        span = std::pair(from, to);
        if (registry != nullptr && pendingConnects == 0) {
            scheduleRefresh();
        }
    }

    // Opens the enabled calendars not yet open and closes those that went away or were disabled.
    void openCalendars()
    {
        if (cancelled()) {
            return;
        }
        GList* sources = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_CALENDAR);
        std::set<std::string> enabled;
        for (GList* item = sources; item != nullptr; item = item->next) {
            ESource* source = E_SOURCE(item->data);
            const std::string uid = e_source_get_uid(source);
            enabled.insert(uid);
            // A calendar still connecting is not in `calendars` yet, so both sets are checked;
            // otherwise a second registry signal would open a second client for it.
            if (calendars.contains(uid) || connecting.contains(uid)) {
                continue;
            }
            connecting.insert(uid);
            ++pendingConnects;
            e_cal_client_connect(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, connectWaitSeconds, cancellable,
                &State::connected, new ConnectRequest{this, uid});
        }
        g_list_free_full(sources, g_object_unref);
        for (auto calendar = calendars.begin(); calendar != calendars.end();) {
            if (enabled.contains(calendar->first)) {
                ++calendar;
            } else {
                close(calendar->second);
                calendar = calendars.erase(calendar);
            }
        }
        // With connections under way the last connected() schedules the read instead, so the first
        // snapshot does not come out once per calendar.
        if (pendingConnects == 0) {
            scheduleRefresh();
        }
    }

    static void connected(GObject* /*source*/, GAsyncResult* result, gpointer data)
    {
        const std::unique_ptr<ConnectRequest> request(static_cast<ConnectRequest*>(data));
        State& state = *request->state;
        // Counted down whatever the outcome, since run() waits for zero. With three calendars of
        // which one fails, the count goes 3, 2, 1, 0 and a single refresh reads the two that
        // opened.
        --state.pendingConnects;
        state.connecting.erase(request->uid);
        GError* error = nullptr;
        EClient* client = e_cal_client_connect_finish(result, &error);
        if (client == nullptr) {
            if (!state.cancelled()) {
                qCWarning(lcCalendar).noquote() << QStringLiteral("A calendar could not be opened: %1")
                                                       .arg(QString::fromUtf8(error != nullptr ? error->message : ""));
            }
            g_clear_error(&error);
        } else if (state.cancelled()) {
            g_object_unref(client);
        } else {
            // The reference from the finish call passes to open() and is released in close().
            state.open(request->uid, E_CAL_CLIENT(client));
        }
        if (state.pendingConnects == 0 && !state.cancelled()) {
            state.scheduleRefresh();
        }
    }

    // Keeps the calendar and watches it through a view that reports changes but no contents.
    void open(const std::string& uid, ECalClient* client)
    {
        e_cal_client_set_default_timezone(client, e_cal_util_get_system_timezone());
        Calendar calendar{client, nullptr, {}};
        GError* error = nullptr;
        if (e_cal_client_get_view_sync(client, "#t", &calendar.view, cancellable, &error) != 0) {
            // Without the initial notification flag the view does not announce the events already
            // there, so starting it causes no refresh by itself.
            e_cal_client_view_set_flags(calendar.view, E_CAL_CLIENT_VIEW_FLAGS_NONE, nullptr);
            GSList* fields = g_slist_append(nullptr, const_cast<char*>("UID"));
            e_cal_client_view_set_fields_of_interest(calendar.view, fields, nullptr);
            g_slist_free(fields);
            // The handlers are connected before the view starts, so no change reported after the
            // start is missed.
            for (const char* signal : {"objects-added", "objects-modified", "objects-removed"}) {
                calendar.viewHandlers.push_back(g_signal_connect_swapped(calendar.view, signal,
                    G_CALLBACK(+[](State* state) { state->scheduleRefresh(); }), this));
            }
            e_cal_client_view_start(calendar.view, nullptr);
        } else {
            // The calendar is kept all the same: each refresh still reads it, but its own changes
            // do not trigger one.
            qCWarning(lcCalendar).noquote() << QStringLiteral("Changes of a calendar cannot be watched: %1")
                                                   .arg(QString::fromUtf8(error != nullptr ? error->message : ""));
            g_clear_error(&error);
        }
        calendars.insert_or_assign(uid, calendar);
    }

    static void close(Calendar& calendar)
    {
        // The view is null when watching failed. Its handlers go first because they hold the raw
        // state pointer.
        if (calendar.view != nullptr) {
            for (const gulong handler : calendar.viewHandlers) {
                g_signal_handler_disconnect(calendar.view, handler);
            }
            e_cal_client_view_stop(calendar.view, nullptr);
            g_object_unref(calendar.view);
        }
        g_object_unref(calendar.client);
    }

    void scheduleRefresh()
    {
        // The first request starts the timer and later ones do not extend it: changes at 0, 40 and
        // 140 ms give one read at about 150 ms, and a change at 160 ms starts a new wait.
        if (refreshScheduled || cancelled()) {
            return;
        }
        refreshScheduled = true;
        GSource* source = g_timeout_source_new(refreshDelayMilliseconds);
        g_source_set_callback(
            source,
            [](gpointer data) -> gboolean {
                auto* state = static_cast<State*>(data);
                // Cleared before the read, so a change reported from here on can schedule another
                // one.
                state->refreshScheduled = false;
                state->refresh();
                return G_SOURCE_REMOVE;
            },
            this, nullptr);
        g_source_attach(source, context);
        g_source_unref(source);
    }

    void refresh()
    {
        if (!span || cancelled()) {
            return;
        }
        const auto [from, to] = *span;
        std::vector<BusyInterval> intervals;
        for (auto& [uid, calendar] : calendars) {
            // The span is widened to whole seconds so that its fractions are not cut off: 100.4 to
            // 200.2 is read as 100 to 201. The call is synchronous, so the local list outlives its
            // use by collectInstance.
            e_cal_client_generate_instances_sync(calendar.client, static_cast<time_t>(std::floor(from.unixSeconds())),
                static_cast<time_t>(std::ceil(to.unixSeconds())), cancellable, &collectInstance, &intervals);
        }
        // Gives an order that does not depend on which calendar was read first. On equal start and
        // end, an interval without a title comes before one with a title.
        std::sort(intervals.begin(), intervals.end(), [](const BusyInterval& lhs, const BusyInterval& rhs) {
            return std::tie(lhs.start, lhs.end, lhs.title) < std::tie(rhs.start, rhs.end, rhs.title);
        });
        // Cancelling during the loop can leave the list incomplete, so it is dropped rather than
        // reported.
        if (!cancelled()) {
            callbacks.snapshotRead({from, to, std::move(intervals)});
        }
    }

    // Invoked on the worker thread, so whatever they touch must allow for that.
    CalendarWorker::Callbacks callbacks;
    GMainContext* context;
    GMainLoop* loop;
    GCancellable* cancellable;
    std::thread thread;

    // Touched on the worker thread only.
    ESourceRegistry* registry = nullptr;
    std::vector<gulong> registryHandlers;
    std::map<std::string, Calendar> calendars;
    std::set<std::string> connecting;
    // Goes up and down together with the entries of `connecting`.
    int pendingConnects = 0;
    // Empty until the first watch(); refresh() does nothing until then.
    std::optional<std::pair<Date, Date>> span;
    bool refreshScheduled = false;
};

// The worker on Evolution Data Server.
class EdsCalendarWorker final : public CalendarWorker {
public:
    explicit EdsCalendarWorker(Callbacks callbacks)
        : m_state(std::make_unique<State>(std::move(callbacks)))
    {
        m_state->thread = std::thread([state = m_state.get()] { state->run(); });
    }

    ~EdsCalendarWorker() override
    {
        // Cancelling comes first so that a blocking call on the worker returns and the loop can
        // reach the posted quit. The quit is posted because one made before the thread enters
        // g_main_loop_run would be lost. The join keeps the state alive until run() has cleaned
        // up; it also means the worker must not be destroyed from inside one of its callbacks.
        g_cancellable_cancel(m_state->cancellable);
        m_state->post([](State& state) { g_main_loop_quit(state.loop); });
        m_state->thread.join();
    }

    EdsCalendarWorker(const EdsCalendarWorker&) = delete;
    EdsCalendarWorker& operator=(const EdsCalendarWorker&) = delete;

    void connect() override
    {
        m_state->post([](State& state) { state.connect(); });
    }

    void watch(Date from, Date to) override
    {
        m_state->post([from, to](State& state) { state.watch(from, to); });
    }

private:
    std::unique_ptr<State> m_state;
};

} // namespace

} // namespace kestrivalon

// C linkage exports the factory under its plain name. The worker thread is already started on
// return, but no calendar is touched before connect() is called.
extern "C" Q_DECL_EXPORT std::unique_ptr<kestrivalon::CalendarWorker> kestrivalonMakeCalendarWorker(
    kestrivalon::CalendarWorker::Callbacks callbacks)
{
    return std::make_unique<kestrivalon::EdsCalendarWorker>(std::move(callbacks));
}
