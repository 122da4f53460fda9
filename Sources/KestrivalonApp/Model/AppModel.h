#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <QObject>
#include <QString>

#include "Calendar/PrayerOverlap.h"
#include "Hijri/HijriDate.h"
#include "Hijri/IslamicDay.h"
#include "Model/AppSection.h"
#include "Model/AppServices.h"
#include "Model/AppSettings.h"
#include "Model/LevelHUD.h"
#include "Model/NotchGeometry.h"
#include "Model/NotchState.h"
#include "Model/SettingsPane.h"
#include "Prayer/DaySchedule.h"
#include "Prayer/PrayerClock.h"
#include "Prayer/PrayerEvent.h"
#include "Prayer/PrayerStatus.h"
#include "Ramadan/RamadanCountdown.h"
#include "Reminders/Reminder.h"
#include "Reminders/ReminderPlanner.h"
#include "Settings/SettingsStore.h"
#include "System/HotKeys.h"
#include "Settings/StorageNotice.h"
#include "Tasbih/TasbihSession.h"
#include "Timers/DelayedStep.h"
#include "Timetable/MosqueDay.h"
#include "Tracker/PrayerAnswer.h"
#include "Tracker/PrayerLog.h"

namespace kestrivalon {

class ContentStore;
class WallClockTimer;

// The one application model: the live state that the notch, the windows and the status menu
// show, and the timers and system events that keep it current. Views read its values, listen to
// their change signals (emitted only on a real change) and call its operations; they never change
// settings, the tracker or the tasbih session behind its back. Main thread only.
//
// The implementation is split by concern:
//   AppModel.cpp           creation, start, recompute, the prayer factories, navigation
//   AppModelTimers.cpp     system events, the minute and reminder timers
//   AppModelDisplay.cpp    the ready-made display values
//   AppModelReminders.cpp  the reminder engine
//   AppModelNotch.cpp      notch transitions
//   AppModelTracker.cpp    the prayer question and the tracker's marks
//   AppModelSettings.cpp   applying settings, the one-time method move
//   AppModelSound.cpp      the reminder sound
//   AppModelTasbih.cpp     the tasbih in the notch
//   AppModelLevel.cpp      the level display
class AppModel : public QObject {
    Q_OBJECT

public:
    // Keys of the user defaults kept by the model itself.
    static constexpr std::string_view movedToOfficialMethodKey = "MovedToOfficialMethod";
    static constexpr std::string_view trackerEndCheckKey = "TrackerEndCheck";

    // The minute tick comes this long after each whole minute (of UTC: the reference date's
    // whole minutes are UTC's), so that a prayer time on the minute has begun when it runs.
    static constexpr double minuteTickDelay = 0.05;
    static constexpr double minuteTimerTolerance = 0.5;
    static constexpr double reminderTimerTolerance = 0.2;

    // Loads the settings, the tasbih session and the tracker (saving the session straight back,
    // and the tracker when it is empty) and moves the calculation method once; starts nothing.
    AppModel(SettingsStore& store, AppServices services, QObject* parent = nullptr);
    ~AppModel() override;

    AppModel(const AppModel&) = delete;
    AppModel& operator=(const AppModel&) = delete;

    // Begins the model's work: the content load, the first recompute, the system events and the
    // timers. Runs once; later calls do nothing.
    void start();
    // Rebuilds the prayer status and every value derived from it for the instant.
    void recompute(Date now);
    // The calculated times of a day, the mosque timetable ignored; none without a location.
    std::optional<DaySchedule> calculatedSchedule(LocalDay day) const;

    // Navigation: fold an open notch away, then ask for the window. To open a given section or
    // pane, set `requestedSection` or `requestedSettingsPane` first.
    void openApp();
    void openSettings();
    // The first-run setup again, from the settings.
    void runSetup();

    // Observed values.
    const std::optional<PrayerStatus>& status() const { return m_status; }
    // The next events after `now`, sunrise included, at most six.
    const std::vector<PrayerEvent>& upcoming() const { return m_upcoming; }
    // The five prayers of the prayer day in progress: after midnight, until Fajr, the day before.
    const std::vector<PrayerEvent>& prayerDay() const { return m_prayerDay; }
    const std::optional<HijriDate>& hijri() const { return m_hijri; }
    const std::optional<RamadanCountdown>& ramadan() const { return m_ramadan; }
    const std::vector<IslamicDay>& comingUp() const { return m_comingUp; }
    // Saved through the settings store on every write, equal or not.
    const std::optional<TasbihSession>& tasbih() const { return m_tasbih; }
    void setTasbih(std::optional<TasbihSession> session);
    // Saved through the settings store on every change.
    const PrayerLog& prayerLog() const { return m_prayerLog; }
    // The state the notch logic wants.
    const NotchState& notchState() const { return m_notchState; }
    const std::optional<LevelHUD>& hud() const { return m_hud; }
    // The state the notch panel draws at this moment; written by the notch window controller.
    const NotchState& presentedState() const { return m_presentedState; }
    void setPresentedState(NotchState state);
    Date now() const { return m_now; }
    // The clock's instant at this moment, not the last recompute's `now`: for texts measured when
    // they are drawn (an alert that comes back between minute ticks says how late it is).
    Date currentInstant() const;
    Date lastCheck() const { return m_lastCheck; }
    // Written by the notch window controller.
    const NotchGeometry& geometry() const { return m_geometry; }
    void setGeometry(NotchGeometry geometry);
    bool isTuckedInFullScreen() const { return m_tuckedInFullScreen; }
    void setTuckedInFullScreen(bool tucked);
    const AppSettings& settings() const { return m_storedSettings; }
    // Windows write whole values here; they are clamped, saved and applied. Settings the store
    // refuses are not applied (so that they cannot hold up later changes): false then, with the
    // storage notice set and `settingsChanged` sent for the views to show the settings kept.
    bool setSettings(AppSettings settings);
    // False while the settings held were not all written where they last (the last save of them
    // failed, or the store keeps changes in memory only): they are lost at exit.
    bool settingsAreSaved() const { return !m_settingsUnsaved; }
    // What the user is told about their saved data: something could not be read and was kept
    // aside, or a change could not be saved. Stays until dismissed.
    const std::optional<StorageNotice>& storageNotice() const { return m_storageNotice; }
    void dismissStorageNotice();
    const std::optional<PrayerOverlap>& calendarOverlap() const { return m_calendarOverlap; }
    bool tasbihShortcutUnavailable() const { return m_tasbihShortcutError.has_value(); }
    // Why the chosen tasbih keys could not be registered; nothing while they work or are off.
    // Changes come with `tasbihShortcutUnavailableChanged`.
    std::optional<HotKeyError> tasbihShortcutError() const { return m_tasbihShortcutError; }
    bool questionOffersTasbih() const { return m_questionOffersTasbih; }
    bool questionIsEarly() const { return m_questionIsEarly; }
    // One-shot requests: set by views, taken and cleared by the window that shows them.
    std::optional<SettingsPane> requestedSettingsPane() const { return m_requestedSettingsPane; }
    void setRequestedSettingsPane(std::optional<SettingsPane> pane);
    std::optional<AppSection> requestedSection() const { return m_requestedSection; }
    void setRequestedSection(std::optional<AppSection> section);

    // The devotional content and its counts and favourites.
    ContentStore& content() const { return *m_content; }
    // The user defaults, for the few view choices the windows remember themselves.
    UserDefaults& defaults() const { return m_services.defaults; }

    // Questions the notch window controller answers. Unset, the notch counts as not hidden and
    // the pointer as on the notch.
    void setHiddenByFullScreenQuery(std::function<bool()> query) { m_isHiddenByFullScreen = std::move(query); }
    void setPointerOnNotchQuery(std::function<bool()> query) { m_isPointerOnNotch = std::move(query); }

    // Ready-made display values, computed when read.
    // The status menu's summary: the next prayer and the time left, or a hint.
    QString menuSummary() const;
    // A time of day in the location's zone and the current locale.
    QString timeText(Date date) const;
    QString locationName() const;
    // Today's row of the mosque timetable in use (the prayer day's, after midnight).
    std::optional<MosqueDay> mosqueToday() const;
    // "Today at", "Tomorrow at" or "At" a time, by its day in the location's zone.
    QString dayAndTimeText(Date date) const;
    // What the collapsed notch's ears show instead of the countdown.
    std::optional<LevelHUD> collapsedHUD() const;
    std::optional<TasbihSession> collapsedTasbih() const;
    // The current prayer when its time ends within ten minutes and it has no mark.
    std::optional<PrayerEvent> endingUnmarkedPrayer() const;

    // The reminder engine. Snoozes the alert on screen: it comes back max(1, minutes) × 60 s
    // later, `minutes` being the settings' snooze minutes when none is given. Nothing unless an
    // alert shows.
    void snooze(std::optional<std::int64_t> minutes = std::nullopt);
    // Forgets a reminder held back during a call, stops the sound (resuming paused media) and
    // the self-dismissal, and closes an alert or note. A question or Friday note stays.
    void stopAlert();
    // The tasbih counter's prayer-times button: drops a finished or bead-less session and opens
    // the expanded panel (the resting notch without a location).
    void showPrayerTimes();
    // The prayer a pause screen for the reminder is about, and when its time ends.
    struct PauseScreenWindow {
        PrayerEvent event;
        std::optional<Date> endsAt;

        friend bool operator==(const PauseScreenWindow&, const PauseScreenWindow&) = default;
    };
    PauseScreenWindow pauseScreenWindow(const Reminder& reminder) const;
    // Whether the notch shows the alert of the reminder with this identifier.
    bool notchShowsAlert(const std::string& reminderId) const;
    // Asks for the pause screen as a preview: of the prayer on today's schedule, or of the
    // current (else next) prayer when none or sunrise is given. Nothing without a status.
    void previewPauseScreen(std::optional<PrayerName> prayer = std::nullopt);

    // The reminder sound: plays it at the settings' volume, with the soft start, the
    // headphones-only rule and the media pause (a preview keeps only the volume and the soft
    // start). Starting a sound stops the one playing; a silent sound does nothing.
    void playSound(const ReminderSound& sound, bool isPreview);

    // Notch interaction, reported by the notch's views and window controller.
    void hoverChanged(bool hovering);
    void handleClick();
    // The panel was tucked away over a full-screen application.
    void notchWasHidden();
    // Whether a mouse button is down anywhere; unset, Qt's idea of the pressed buttons.
    void setMouseButtonDownQuery(std::function<bool()> query) { m_isMouseButtonDown = std::move(query); }

    // The prayer question and the tracker.
    // The question view's answer buttons; nothing unless a question shows without the offer.
    void answerQuestion(PrayerAnswer answer);
    // The pause screen's going action while the prayer's time runs: asks again 600 s later.
    void goingToPray(const Reminder& reminder);
    // The going action once the prayer's time has passed: asks again 600 s later, as late.
    void prayingLate(const PrayerEvent& event);
    // The pause screen's prayed action, with the event the screen shows.
    void markPrayed(const Reminder& reminder, std::optional<PrayerEvent> event);
    // The windows' marks; none clears the mark. Making a prayer up lowers the count to make up.
    void setMark(std::optional<PrayerAnswer> answer, PrayerName prayer, LocalDay day);
    // After midnight, while the prayer day shown is the day before: "Thursday's prayers".
    std::optional<QString> pastPrayerDayTitle() const;
    // The question on screen is about a prayer the user said they would pray late.
    bool questionIsLate() const { return m_questionIsLate; }

    // Settings built for the user, applied like any other.
    // The first location also takes the country's recommended calculation settings.
    void setLocation(Location location);
    // The recommended method, Asr school and high-latitude rule of the location's country.
    void applyRecommendedSettings();
    // Asks for calendar access and turns the warnings on when granted, off otherwise; `done`
    // gets the answer on the main thread (not when the model is gone by then).
    void enableCalendarWarnings(std::function<void(bool granted)> done = {});

    // The tasbih in the notch.
    // Starts a preset ("afterSalah", "istighfar"), keeping a running session of the same title
    // unless `replacing`.
    void startTasbih(std::string_view preset, bool replacing);
    void countTasbih();
    void openTasbih();
    void closeTasbih();
    // The two buttons of the tasbih offer after a prayed answer.
    void acceptTasbihOffer();
    void skipTasbihOffer();

Q_SIGNALS:
    void statusChanged();
    void upcomingChanged();
    void prayerDayChanged();
    void hijriChanged();
    void ramadanChanged();
    void comingUpChanged();
    void tasbihChanged();
    void prayerLogChanged();
    void notchStateChanged();
    void hudChanged();
    void presentedStateChanged();
    void nowChanged();
    void lastCheckChanged();
    void geometryChanged();
    void tuckedInFullScreenChanged();
    void settingsChanged();
    void calendarOverlapChanged();
    void tasbihShortcutUnavailableChanged();
    void questionOffersTasbihChanged();
    void questionIsEarlyChanged();
    void requestedSettingsPaneChanged();
    void requestedSectionChanged();
    void storageNoticeChanged();

    // Requests to the notch window controller and the delegate.
    // Lay the notch out again.
    void layoutChangeRequested(bool animated);
    // The screens changed: lay the notch out again, without animation.
    void screenParametersChanged();
    void openSettingsRequested();
    void openAppRequested();
    void runSetupRequested();
    // Cover the screens with the pause screen for the reminder.
    void pauseScreenRequested(const kestrivalon::Reminder& reminder, bool isPreview);

private:
    // Stores the value and emits `changed` when it differs from the one held.
    template <class Value>
    void assign(Value& field, Value value, void (AppModel::*changed)())
    {
        if (field == value) {
            return;
        }
        field = std::move(value);
        Q_EMIT(this->*changed)();
    }

    // Prayer factories.
    std::optional<ReminderPlanner> makePlanner() const;
    static std::vector<PrayerEvent> prayerDayEvents(const std::optional<PrayerStatus>& status, const PrayerClock& clock);
    // The stored location's zone; the system's when there is no location or it names none.
    TimeZone locationTimeZone() const;
    // Applies the change to the tracker, which answers whether it changed anything; a change is
    // signalled and saved.
    void changePrayerLog(const std::function<bool(PrayerLog&)>& change);
    void foldNotchBeforeWindow();

    // Reminder engine.
    PrayerClock makeClock(const Location& location) const;
    void processReminders(Date now);
    void showAfterCallIfNeeded();
    void showPendingFridayIfFree(Date now);
    void showUnseenReminder(Date now);

    // Notch transitions.
    void setState(NotchState state);
    void armUnattendedClose();
    void cancelHoverTask();

    // Prayer question and tracker marks.
    void updatePrayerQuestion(const std::optional<PrayerEvent>& current, const PrayerClock& clock);
    void markEndedPrayers(Date now, const PrayerClock& clock);
    void showPendingQuestionIfIdle();

    // Settings application.
    bool applySettings(AppSettings settings);
    // Holds the settings and re-derives what their changed fields affect.
    void takeSettings(AppSettings settings);
    // Tells the user of a save that did not last, and of what the store kept aside meanwhile; a
    // change held in memory only, when the store said at opening that nothing will be saved, was
    // told already.
    void noteSave(StoreOutcome outcome);
    // One of the model's own writes to the store, its outcome noted; what another writer changed
    // and the write brought in is taken once it returns (the settings, from the event loop).
    StoreOutcome writeOwn(const std::function<StoreOutcome()>& write);

    // Another writer of the same store (a second session of the user). A write that finds the
    // file changed brings the other writer's values in; the model then takes them: the tracker
    // and the tasbih at once, the settings from the event loop or, when they are written before,
    // with the change put on top of them.
    void changedElsewhere(const std::vector<std::string>& keys);
    void takeRecordsChangedElsewhere();
    void takeSettingsChangedElsewhere();
    // `wanted`, made from the settings held, put on top of the stored settings when another
    // writer changed those meanwhile.
    AppSettings onTopOfStored(AppSettings wanted);
    void moveToOfficialMethodOnce();
    void updateTasbihShortcut();
    void refreshCalendarOverlap(Date now);


    // Reminder engine, further steps.
    void present(const Reminder& reminder, bool quietly);
    void markFired(const std::vector<Reminder>& reminders);
    bool hasFired(const Reminder& reminder) const;
    void closeReminder();
    void snoozeFired(const Reminder& reminder, Date due);
    // The Friday note may take the notch now (the call check aside).
    bool fridayNoteFits() const;

    // Reminder sound.
    void stopSound();
    void fadeStep(unsigned sound, int step, float target);

    // Notch interaction, further steps.
    void scheduleAutoDismiss(const NotchState& state, double delay);
    void scheduleClose(double delay);
    void closeByPointerOrEscape();
    void updateEscapeKey();
    bool pointerOnNotch() const;
    bool mouseButtonDown() const;
    void connectHotKeys();
    void hotKeyPressed(std::uint32_t id);

    // Prayer question, further steps.
    bool isUnanswered(const PrayerEvent& event) const;
    void recordAnswer(PrayerAnswer answer, const PrayerEvent& event);
    void scheduleAskLater(const PrayerEvent& event, Date at);
    void askLaterFired(const PrayerEvent& event);
    void resetQuestion();

    // Tasbih and level display.
    void tasbihShortcutPressed();
    void showHUD(LevelHUD hud);

    // System events and timers.
    void installObservers();
    void handleWake();
    void handleTimeChange();
    void startLevelMonitors();
    void scheduleMinuteTimer();
    void scheduleReminderTimer(Date after);
    void minuteTick();
    void reminderTick();

    SettingsStore& m_store;
    AppServices m_services;

    std::optional<PrayerStatus> m_status;
    std::vector<PrayerEvent> m_upcoming;
    std::vector<PrayerEvent> m_prayerDay;
    std::optional<HijriDate> m_hijri;
    std::optional<RamadanCountdown> m_ramadan;
    std::vector<IslamicDay> m_comingUp;
    // The key `m_comingUp` was computed under: the day and the Hijri offset.
    std::optional<std::string> m_comingUpKey;
    ContentStore* m_content;
    std::optional<TasbihSession> m_tasbih;
    PrayerLog m_prayerLog;
    NotchState m_notchState = NotchState::collapsed();
    std::optional<LevelHUD> m_hud;
    NotchState m_presentedState = NotchState::collapsed();
    Date m_now;
    Date m_lastCheck;
    NotchGeometry m_geometry;
    bool m_tuckedInFullScreen = false;
    AppSettings m_storedSettings;
    std::function<bool()> m_isHiddenByFullScreen;
    std::function<bool()> m_isPointerOnNotch;
    WallClockTimer* m_minuteTimer = nullptr;
    WallClockTimer* m_reminderTimer = nullptr;
    bool m_observersInstalled = false;
    bool m_screensAsleep = false;
    std::optional<PrayerOverlap> m_calendarOverlap;
    std::optional<HotKeyError> m_tasbihShortcutError;
    bool m_questionOffersTasbih = false;
    bool m_questionIsEarly = false;
    bool m_started = false;
    // The last tracker check, stored under "TrackerEndCheck".
    std::optional<Date> m_lastEndCheck;
    std::optional<SettingsPane> m_requestedSettingsPane;
    std::optional<AppSection> m_requestedSection;
    std::optional<StorageNotice> m_storageNotice;
    // The records another writer changed that are still to be taken, and how many of the model's
    // own writes are running.
    struct ChangedElsewhere {
        bool settings = false;
        bool log = false;
        bool tasbih = false;
    };
    ChangedElsewhere m_changedElsewhere;
    int m_ownWrites = 0;
    bool m_settingsUnsaved = false;

    // Reminder engine: the fired reminders by id and fire date (kept 48 h after it), and the
    // reminders kept back for a free notch, the end of a call and the screens' wake. An id names
    // only the day, the prayer and the kind: after a change of place, method, timetable or zone
    // the same id comes at another instant, and that is another event, which must still fire.
    std::set<std::pair<std::string, Date>> m_firedReminders;
    std::optional<Reminder> m_pendingFriday;
    std::optional<Reminder> m_silencedForCall;
    std::optional<Reminder> m_unseenWhileScreensAsleep;
    // A reminder replaced the tasbih counter; closing it returns there.
    bool m_tasbihInterrupted = false;
    // Every delayed step runs on the model's scheduler.
    DelayedStep m_snoozeStep{m_services.scheduler, m_services.clock, this};
    DelayedStep m_autoDismissStep{m_services.scheduler, m_services.clock, this};
    DelayedStep m_hoverStep{m_services.scheduler, m_services.clock, this};
    DelayedStep m_askLaterStep{m_services.scheduler, m_services.clock, this};
    DelayedStep m_fadeStep{m_services.scheduler, m_services.clock, this};
    DelayedStep m_hudStep{m_services.scheduler, m_services.clock, this};

    // Reminder sound: the serial number of the sound started last (0: none remembered).
    unsigned m_sound = 0;
    unsigned m_soundsStarted = 0;

    // Notch interaction.
    bool m_isHovering = false;
    std::optional<NotchState> m_dismissOnHoverExit;
    std::function<bool()> m_isMouseButtonDown;
    bool m_hotKeysConnected = false;
    bool m_escapeHotKeyRegistered = false;
    bool m_tasbihHotKeyRegistered = false;

    // Prayer question.
    std::unordered_set<PrayerEvent> m_autoMarked;
    bool m_hasQuestionBaseline = false;
    std::optional<PrayerEvent> m_lastCurrent;
    std::optional<PrayerEvent> m_pendingQuestion;
    std::optional<PrayerEvent> m_earlyQuestion;
    std::optional<PrayerEvent> m_lateQuestion;
    bool m_questionIsLate = false;

    bool m_levelMonitorsStarted = false;
};

} // namespace kestrivalon
