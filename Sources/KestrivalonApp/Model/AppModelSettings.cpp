// Applying settings, the settings built for the user, the one-time move to a country's official
// calculation method, and the tasbih hot key.

#include "Model/AppModel.h"

#include <QLoggingCategory>
#include <QPointer>

#include "Calendar/CalendarOverlap.h"
#include "Prayer/OfficialRule.h"
#include "Settings/RecordChanges.h"
#include "Settings/UserDefaults.h"
#include "System/CalendarCheck.h"
#include "System/HotKeys.h"
#include "Timers/Clock.h"

namespace kestrivalon {

namespace {

Q_LOGGING_CATEGORY(lcHotKeys, "kestrivalon.hotkeys")

// The timetable the prayer times follow: none while its switch is off.
std::optional<MosqueTimetable> effectiveTimetable(const AppSettings& settings)
{
    return settings.useMosqueTimetable ? settings.mosqueTimetable : std::nullopt;
}

bool prayerInputsDiffer(const AppSettings& old, const AppSettings& settings)
{
    return old.location != settings.location || old.prayer != settings.prayer
        || effectiveTimetable(old) != effectiveTimetable(settings);
}

// The method, Asr school and high-latitude rule recommended for the country; the minute
// adjustments stay the user's.
PrayerSettings withRecommendation(PrayerSettings prayer, const std::optional<std::string>& countryCode)
{
    const PrayerSettings recommended = PrayerSettings::recommended(
        countryCode ? std::optional<std::string_view>(*countryCode) : std::nullopt);
    prayer.method = recommended.method;
    prayer.asrMethod = recommended.asrMethod;
    prayer.highLatitude = recommended.highLatitude;
    return prayer;
}

const char* reason(HotKeyError error)
{
    switch (error) {
    case HotKeyError::unavailable:
        return "no global hot keys in this session";
    case HotKeyError::taken:
        return "another application holds the keys";
    case HotKeyError::noSuchKey:
        return "the keyboard has no such key";
    case HotKeyError::refused:
        return "the X server refused it";
    }
    return "unknown";
}

} // namespace

// Clamps, saves and stores, then re-derives only what the changed fields affect.
bool AppModel::applySettings(AppSettings settings)
{
    settings.hijriDayOffset = AppSettings::hijriDayOffsetRange.clamped(settings.hijriDayOffset);
    settings = onTopOfStored(std::move(settings));
    if (settings == m_storedSettings) {
        return true;
    }
    // Settings the store refuses (too large to keep, say) would fail every later save of the
    // whole record too: they are not taken, and the views show again what is kept.
    const StoreOutcome outcome = writeOwn([&] { return m_store.save(settings); });
    if (outcome == StoreOutcome::refused) {
        Q_EMIT settingsChanged();
        return false;
    }
    m_settingsUnsaved = outcome != StoreOutcome::saved;
    // Put on top of another writer's settings: the settings are now those stored.
    if (std::exchange(m_changedElsewhere.settings, false)) {
        settings = m_store.load();
        // What reading them kept aside is told now, not at some later write.
        noteSave(StoreOutcome::saved);
    }
    takeSettings(std::move(settings));
    return true;
}

AppSettings AppModel::onTopOfStored(AppSettings wanted)
{
    if (!std::exchange(m_changedElsewhere.settings, false)) {
        return wanted;
    }
    const Json base = m_storedSettings.toJson();
    const Json mine = wanted.toJson();
    const Json theirs = m_store.load().toJson();
    noteSave(StoreOutcome::saved);
    const auto merged = recordChanges::onTopOf(&base, &mine, &theirs, ApplicationRecords::wholeSettings);
    return merged ? AppSettings::fromJson(*merged) : wanted;
}

// Re-derives only what the changed fields affect, in this order.
void AppModel::takeSettings(AppSettings settings)
{
    if (settings == m_storedSettings) {
        return;
    }
    const AppSettings old = m_storedSettings;
    assign(m_storedSettings, std::move(settings), &AppModel::settingsChanged);
    const AppSettings& current = m_storedSettings;

    const bool prayerInputsChanged = prayerInputsDiffer(old, current);
    if (prayerInputsChanged) {
        resetQuestion();
    }

    const Date now = m_services.clock.now();
    recompute(now);

    if (prayerInputsChanged || old.reminders != current.reminders || old.ramadan != current.ramadan
        || old.hijriDayOffset != current.hijriDayOffset || old.hijriChangesAtMaghrib != current.hijriChangesAtMaghrib) {
        scheduleReminderTimer(now);
    }
    if (!current.location && (m_notchState == NotchState::peek() || m_notchState == NotchState::expanded())) {
        setState(NotchState::collapsed());
    }
    if (!current.showLevelHUD) {
        m_hudStep.cancel();
        assign(m_hud, std::optional<LevelHUD>(), &AppModel::hudChanged);
    }
    if (old.tasbihShortcut != current.tasbihShortcut) {
        updateTasbihShortcut();
    }
    if (old.calendarWarnings != current.calendarWarnings) {
        if (current.calendarWarnings) {
            m_services.calendarCheck.startObserving();
        }
        refreshCalendarOverlap(m_services.clock.now());
    }
    if (old.preferredDisplay != current.preferredDisplay || old.hideInFullScreen != current.hideInFullScreen
        || old.hideFromScreenCapture != current.hideFromScreenCapture || old.earStyle != current.earStyle) {
        Q_EMIT layoutChangeRequested(false);
    }
}

void AppModel::setLocation(Location location)
{
    AppSettings settings = m_storedSettings;
    // A user's first place brings its country's calculation settings; a later one keeps theirs.
    if (!settings.location) {
        settings.prayer = withRecommendation(settings.prayer, location.countryCode);
    }
    settings.location = std::move(location);
    applySettings(std::move(settings));
}

void AppModel::applyRecommendedSettings()
{
    if (!m_storedSettings.location) {
        return;
    }
    AppSettings settings = m_storedSettings;
    settings.prayer = withRecommendation(settings.prayer, settings.location->countryCode);
    applySettings(std::move(settings));
}

void AppModel::enableCalendarWarnings(std::function<void(bool granted)> done)
{
    m_services.calendarCheck.requestAccess([model = QPointer<AppModel>(this), done = std::move(done)](bool granted) {
        if (!model) {
            return;
        }
        AppSettings settings = model->m_storedSettings;
        settings.calendarWarnings = granted;
        model->applySettings(std::move(settings));
        model->refreshCalendarOverlap(model->m_services.clock.now());
        if (done) {
            done(granted);
        }
    });
}

void AppModel::moveToOfficialMethodOnce()
{
    UserDefaults& defaults = m_services.defaults;
    if (defaults.boolean(movedToOfficialMethodKey)) {
        return;
    }
    // Written first: the move is tried once per user, with or without a location.
    writeOwn([&defaults] { return defaults.set(Json(true), movedToOfficialMethodKey); });
    const OfficialMethodMove move
        = kestrivalon::moveToOfficialMethodOnce(m_storedSettings.prayer, m_storedSettings.location, false);
    if (!move.moved) {
        return;
    }
    // Straight into the stored settings, not through applySettings: nothing runs yet to
    // re-derive.
    AppSettings settings = m_storedSettings;
    settings.prayer = move.settings;
    const StoreOutcome outcome = writeOwn([&] { return m_store.save(settings); });
    if (outcome != StoreOutcome::refused) {
        m_settingsUnsaved = outcome != StoreOutcome::saved;
        assign(m_storedSettings, std::move(settings), &AppModel::settingsChanged);
    }
}

void AppModel::updateTasbihShortcut()
{
    HotKeys& hotKeys = m_services.hotKeys;
    if (m_tasbihHotKeyRegistered) {
        hotKeys.unregisterHotKey(HotKeys::tasbihId);
        m_tasbihHotKeyRegistered = false;
    }
    const std::optional<HotKeyCombination> combination = HotKeyCombination::of(m_storedSettings.tasbihShortcut);
    if (!combination) {
        assign(m_tasbihShortcutError, std::optional<HotKeyError>(), &AppModel::tasbihShortcutUnavailableChanged);
        return;
    }
    connectHotKeys();
    const auto registered = hotKeys.registerHotKey(HotKeys::tasbihId, *combination);
    // A key that did not register is reported as unavailable, never shown as working.
    m_tasbihHotKeyRegistered = registered.has_value();
    if (!registered) {
        qCWarning(lcHotKeys).noquote() << "The tasbih shortcut could not be registered:" << reason(registered.error());
    }
    assign(m_tasbihShortcutError, registered ? std::optional<HotKeyError>() : registered.error(),
        &AppModel::tasbihShortcutUnavailableChanged);
}

void AppModel::refreshCalendarOverlap(Date now)
{
    // Without access the calendar layer answers no busy events, so no overlap either.
    const AppSettings& settings = m_storedSettings;
    if (!settings.calendarWarnings || !m_status || !settings.location) {
        assign(m_calendarOverlap, std::optional<PrayerOverlap>(), &AppModel::calendarOverlapChanged);
        return;
    }
    const TimeZone zone = locationTimeZone();
    const Date until = m_status->today.day.adding(1).startDate(zone);
    const std::vector<BusyInterval> busy
        = m_services.calendarCheck.busyIntervals(now - CalendarOverlap::prayerWindow, until);
    const std::array<PrayerEvent, 6> events = m_status->today.events();
    const std::vector<PrayerOverlap> overlaps = CalendarOverlap::overlaps(busy, events, now);
    assign(m_calendarOverlap, overlaps.empty() ? std::optional<PrayerOverlap>() : std::optional(overlaps.front()),
        &AppModel::calendarOverlapChanged);
}

} // namespace kestrivalon
