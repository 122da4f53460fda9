#include "Model/AppModel.h"

#include <cmath>

#include <QStringList>

#include "Content/ContentStore.h"
#include "Hijri/HijriCalendar.h"
#include "Hijri/IslamicDays.h"
#include "Prayer/PrayerTimesCalculator.h"
#include "Settings/UserDefaults.h"
#include "Support/DecimalText.h"
#include "System/CalendarCheck.h"
#include "System/HotKeys.h"
#include "Timers/Clock.h"
#include "Timers/WallClockTimer.h"

namespace kestrivalon {

namespace {

// How many coming events and Islamic days the windows list, and how far ahead the days are
// looked for.
constexpr std::int64_t upcomingLimit = 6;
constexpr int comingUpLimit = 5;
constexpr int comingUpHorizonDays = 400;

// "TrackerEndCheck" holds an instant as its JSON number; anything else is no instant.
std::optional<Date> storedInstant(const UserDefaults& defaults, std::string_view key)
{
    const auto value = defaults.object(key);
    if (!value) {
        return std::nullopt;
    }
    const Json* json = std::get_if<Json>(&*value);
    if (!json || !json->is_number()) {
        return std::nullopt;
    }
    const double seconds = json->get<double>();
    if (!std::isfinite(seconds)) {
        return std::nullopt;
    }
    return Date(seconds);
}

HijriCalendar hijriCalendar(const AppSettings& settings)
{
    // The calendar clamps the offset to its range itself.
    return HijriCalendar(settings.hijriDayOffset, settings.hijriChangesAtMaghrib);
}

} // namespace

AppModel::AppModel(SettingsStore& store, AppServices services, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_services(std::move(services))
    , m_content(new ContentStore(m_services.defaults, m_services.clock, m_services.contentLoader,
          m_services.interfaceLanguage, this))
    , m_now(m_services.clock.now())
    , m_lastCheck(m_now)
    , m_storedSettings(store.load())
    , m_lastEndCheck(storedInstant(m_services.defaults, trackerEndCheckKey))
{
    // Another writer's changes a write brings in are taken; none while the model is being made.
    ++m_ownWrites;
    m_services.defaults.setChangedElsewhere([this](const std::vector<std::string>& keys) { changedElsewhere(keys); });
    // A stored timetable longer than any the import takes is cut to the days from today on, the
    // whole record kept apart first: the whole timetable is written again with every save.
    const TimeZone placeZone = m_storedSettings.location ? m_storedSettings.location->timeZone() : TimeZone::current();
    if (const auto outcome = boundTimetable(m_store, m_storedSettings, LocalDay::containing(m_now, placeZone))) {
        noteSave(*outcome);
    }
    // Written through its setter, so it is saved again at once: a finished or empty session
    // leaves the defaults.
    setTasbih(m_store.loadTasbih());
    // A readable tracker is not written back: it would be the same, and it may hold many years.
    // An empty one (none, or one kept aside as unreadable) leaves the defaults.
    m_prayerLog = m_store.loadPrayerLog();
    if (m_prayerLog.isEmpty()) {
        noteSave(m_store.savePrayerLog(m_prayerLog));
    }
    // What the user is told once the program shows: what was kept aside, and whether anything
    // will be saved at all.
    const UserDefaultsOpening opening = m_services.defaults.opening();
    StorageNotice notice = m_storageNotice.value_or(StorageNotice{});
    notice.add(m_store.takeNotice());
    if (!opening.keptAsideAt.isEmpty()) {
        notice.add(StorageNotice{.keptAside = true, .copies = {KeptCopy{opening.keptAsideAt, {}}}});
    }
    if (!opening.notSaving.isEmpty()) {
        notice.add(StorageNotice{.notSaved = true, .notSaving = opening.notSaving});
    }
    if (!notice.isEmpty()) {
        m_storageNotice = std::move(notice);
    }
    moveToOfficialMethodOnce();
    --m_ownWrites;
    // Nothing is derived from them yet: taken as they are stored.
    if (std::exchange(m_changedElsewhere.settings, false)) {
        m_storedSettings = m_store.load();
    }
    takeRecordsChangedElsewhere();
}

AppModel::~AppModel()
{
    m_services.defaults.setChangedElsewhere({});
    // The hot-key layer outlives the model: give back the keys it holds.
    if (m_tasbihHotKeyRegistered) {
        m_services.hotKeys.unregisterHotKey(HotKeys::tasbihId);
    }
    if (m_escapeHotKeyRegistered) {
        m_services.hotKeys.unregisterHotKey(HotKeys::escapeId);
    }
}

void AppModel::start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // The content (the Quran text, its translation and transliteration among it) is read when a
    // page first needs it: the start shows none of it.
    updateTasbihShortcut();
    // Installed whether or not calendar warnings are on: the refresh checks the setting itself.
    connect(&m_services.calendarCheck, &CalendarCheck::changed, this,
        [this] { refreshCalendarOverlap(m_services.clock.now()); });
    if (m_storedSettings.calendarWarnings) {
        m_services.calendarCheck.startObserving();
    }
    // A long-running activity needs no declaring: nothing throttles a Linux desktop process.
    const Date now = m_services.clock.now();
    assign(m_lastCheck, now, &AppModel::lastCheckChanged);
    recompute(now);
    installObservers();
    startLevelMonitors();
    scheduleMinuteTimer();
    scheduleReminderTimer(now);
}

Date AppModel::currentInstant() const
{
    return m_services.clock.now();
}

void AppModel::recompute(Date now)
{
    assign(m_now, now, &AppModel::nowChanged);
    const AppSettings& settings = m_storedSettings;
    if (!settings.location) {
        assign(m_status, std::optional<PrayerStatus>(), &AppModel::statusChanged);
        assign(m_upcoming, std::vector<PrayerEvent>(), &AppModel::upcomingChanged);
        assign(m_prayerDay, std::vector<PrayerEvent>(), &AppModel::prayerDayChanged);
        assign(m_hijri, std::optional<HijriDate>(), &AppModel::hijriChanged);
        assign(m_ramadan, std::optional<RamadanCountdown>(), &AppModel::ramadanChanged);
        assign(m_comingUp, std::vector<IslamicDay>(), &AppModel::comingUpChanged);
        m_comingUpKey.reset();
        return;
    }

    const PrayerClock clock = makeClock(*settings.location);
    const std::optional<PrayerStatus> status = clock.status(now);
    assign(m_status, status, &AppModel::statusChanged);
    assign(m_upcoming, status ? clock.upcomingEvents(now, upcomingLimit, true) : std::vector<PrayerEvent>(),
        &AppModel::upcomingChanged);
    assign(m_prayerDay, prayerDayEvents(status, clock), &AppModel::prayerDayChanged);
    updatePrayerQuestion(status ? status->current : std::nullopt, clock);
    markEndedPrayers(now, clock);

    const HijriCalendar calendar = hijriCalendar(settings);
    const TimeZone zone = locationTimeZone();
    const std::optional<Date> maghrib = status ? std::optional(status->today.maghrib) : std::nullopt;
    assign(m_hijri, std::optional(calendar.date(now, zone, maghrib)), &AppModel::hijriChanged);

    // The search for the coming days may walk a year: it runs again only when the day or the
    // offset changes.
    const LocalDay today = LocalDay::containing(now, zone);
    std::string key = today.description() + "." + decimalText(settings.hijriDayOffset);
    if (m_comingUpKey != key) {
        m_comingUpKey = std::move(key);
        assign(m_comingUp, IslamicDays::upcoming(today, zone, calendar, comingUpLimit, comingUpHorizonDays),
            &AppModel::comingUpChanged);
    }

    std::optional<RamadanCountdown> ramadan;
    const RamadanSettings& ramadanSettings = settings.ramadan;
    const bool counts = ramadanSettings.mode() == RamadanSettings::Mode::on
        || (ramadanSettings.mode() == RamadanSettings::Mode::automatic && m_hijri && m_hijri->isRamadan());
    if (counts) {
        ramadan = clock.ramadanCountdown(now, ramadanSettings.imsakMinutes());
    }
    assign(m_ramadan, ramadan, &AppModel::ramadanChanged);
}

std::vector<PrayerEvent> AppModel::prayerDayEvents(const std::optional<PrayerStatus>& status, const PrayerClock& clock)
{
    if (!status) {
        return {};
    }
    // The running prayer's day (yesterday's until Fajr when Isha runs past midnight), else today.
    const LocalDay day = status->current ? status->current->day : status->today.prayerDay();
    const std::optional<DaySchedule> schedule = day == status->today.prayerDay()
        ? std::optional(status->today)
        : clock.calculator().schedule(clock.calculator().scheduleDay(day));
    if (!schedule) {
        return {};
    }
    std::vector<PrayerEvent> events;
    for (const PrayerName prayer : prayers) {
        events.push_back(schedule->event(prayer));
    }
    return events;
}

std::optional<DaySchedule> AppModel::calculatedSchedule(LocalDay day) const
{
    if (!m_storedSettings.location) {
        return std::nullopt;
    }
    return PrayerTimesCalculator(
        *m_storedSettings.location, m_storedSettings.prayer, std::nullopt, m_services.clock.currentTimeZone())
        .calculatedSchedule(day);
}

std::optional<ReminderPlanner> AppModel::makePlanner() const
{
    const AppSettings& settings = m_storedSettings;
    if (!settings.location) {
        return std::nullopt;
    }
    return ReminderPlanner(
        makeClock(*settings.location), settings.reminders, settings.ramadan, hijriCalendar(settings));
}

TimeZone AppModel::locationTimeZone() const
{
    if (m_storedSettings.location) {
        if (auto zone = TimeZone::named(m_storedSettings.location->timeZoneIdentifier)) {
            return *zone;
        }
    }
    return m_services.clock.currentTimeZone();
}

void AppModel::openApp()
{
    foldNotchBeforeWindow();
    Q_EMIT openAppRequested();
}

void AppModel::openSettings()
{
    foldNotchBeforeWindow();
    Q_EMIT openSettingsRequested();
}

void AppModel::runSetup()
{
    Q_EMIT runSetupRequested();
}

void AppModel::foldNotchBeforeWindow()
{
    cancelHoverTask();
    // An open card folds away before the window comes up; an alert or the tasbih stays.
    if (m_notchState == NotchState::peek() || m_notchState == NotchState::expanded()) {
        setState(NotchState::collapsed());
    }
    armUnattendedClose();
}

// The session and the tracker stay as they are in memory when a save fails: each is saved whole,
// so the next save that succeeds keeps it all.
void AppModel::setTasbih(std::optional<TasbihSession> session)
{
    assign(m_tasbih, std::move(session), &AppModel::tasbihChanged);
    writeOwn([this] { return m_store.saveTasbih(m_tasbih); });
}

// In place: copying or comparing a tracker of many years would cost far more than the change.
void AppModel::changePrayerLog(const std::function<bool(PrayerLog&)>& change)
{
    if (!change(m_prayerLog)) {
        return;
    }
    Q_EMIT prayerLogChanged();
    writeOwn([this] { return m_store.savePrayerLog(m_prayerLog); });
}

StoreOutcome AppModel::writeOwn(const std::function<StoreOutcome()>& write)
{
    ++m_ownWrites;
    const StoreOutcome outcome = write();
    --m_ownWrites;
    noteSave(outcome);
    takeRecordsChangedElsewhere();
    return outcome;
}

void AppModel::noteSave(StoreOutcome outcome)
{
    StorageNotice news = m_store.takeNotice();
    const bool toldAtOpening = !m_services.defaults.opening().notSaving.isEmpty();
    if (outcome == StoreOutcome::refused || (outcome == StoreOutcome::notWritten && !toldAtOpening)) {
        news.notSaved = true;
    } else if (toldAtOpening) {
        news.notSaved = false;
    }
    if (news.isEmpty()) {
        return;
    }
    StorageNotice notice = m_storageNotice.value_or(StorageNotice{});
    notice.add(news);
    assign(m_storageNotice, std::optional(std::move(notice)), &AppModel::storageNoticeChanged);
}

void AppModel::changedElsewhere(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        if (key == SettingsStore::appSettingsKey) {
            // From the event loop: the settings may be in the middle of being derived from.
            if (!std::exchange(m_changedElsewhere.settings, true)) {
                QMetaObject::invokeMethod(this, &AppModel::takeSettingsChangedElsewhere, Qt::QueuedConnection);
            }
        } else if (key == SettingsStore::prayerLogKey) {
            m_changedElsewhere.log = true;
        } else if (key == SettingsStore::tasbihSessionKey) {
            m_changedElsewhere.tasbih = true;
        } else if (key == ContentStore::favouritesKey) {
            m_content->takeStoredFavourites();
        }
    }
    takeRecordsChangedElsewhere();
}

void AppModel::takeRecordsChangedElsewhere()
{
    if (m_ownWrites > 0) {
        return;
    }
    if (std::exchange(m_changedElsewhere.log, false)) {
        m_prayerLog = m_store.loadPrayerLog();
        Q_EMIT prayerLogChanged();
    }
    if (std::exchange(m_changedElsewhere.tasbih, false)) {
        assign(m_tasbih, m_store.loadTasbih(), &AppModel::tasbihChanged);
    }
    noteSave(StoreOutcome::saved);
}

void AppModel::takeSettingsChangedElsewhere()
{
    if (!m_changedElsewhere.settings) {
        return;
    }
    if (m_ownWrites > 0) {
        QMetaObject::invokeMethod(this, &AppModel::takeSettingsChangedElsewhere, Qt::QueuedConnection);
        return;
    }
    m_changedElsewhere.settings = false;
    takeSettings(m_store.load());
    noteSave(StoreOutcome::saved);
}

void AppModel::dismissStorageNotice()
{
    assign(m_storageNotice, std::optional<StorageNotice>(), &AppModel::storageNoticeChanged);
}

void AppModel::setPresentedState(NotchState state)
{
    assign(m_presentedState, std::move(state), &AppModel::presentedStateChanged);
}

void AppModel::setGeometry(NotchGeometry geometry)
{
    assign(m_geometry, geometry, &AppModel::geometryChanged);
}

void AppModel::setTuckedInFullScreen(bool tucked)
{
    assign(m_tuckedInFullScreen, tucked, &AppModel::tuckedInFullScreenChanged);
}

bool AppModel::setSettings(AppSettings settings)
{
    return applySettings(std::move(settings));
}

void AppModel::setRequestedSettingsPane(std::optional<SettingsPane> pane)
{
    assign(m_requestedSettingsPane, pane, &AppModel::requestedSettingsPaneChanged);
}

void AppModel::setRequestedSection(std::optional<AppSection> section)
{
    assign(m_requestedSection, section, &AppModel::requestedSectionChanged);
}

} // namespace kestrivalon
