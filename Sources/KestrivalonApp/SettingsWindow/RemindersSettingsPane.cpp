/*
 * Builds the form for alerts, notes and calendar warnings, entirely in the constructor. Rows made
 * by switchRow() and stepperRow() get one function that reads a value out of AppSettings and one
 * that writes it, so the pane keeps no settings of its own. Rows that make sense only with another
 * setting on are enabled and disabled through followSettings(). The calendar switch is wired by
 * hand, because turning it on goes through the model instead of writing the setting.
 */
#include "SettingsWindow/RemindersSettingsPane.h"

#include <QCoreApplication>

#include "Localization/Countdown.h"
#include "System/CalendarCheck.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/StepperControl.h"
#include "SettingsWindow/SwitchControl.h"

namespace kestrivalon {

namespace {

// A switch row over one field of the reminder settings.
FormRow* reminderSwitch(AppModel& model, const QString& title, bool (ReminderSettings::*get)() const,
    void (ReminderSettings::*set)(bool))
{
    // The member function pointers are captured by value: the row calls them long after this
    // helper has returned.
    return switchRow(model, title, {}, [get](const AppSettings& settings) { return (settings.reminders.*get)(); },
        [set](AppSettings& settings, bool value) { (settings.reminders.*set)(value); });
}

// A switch row over one field of the Friday settings.
FormRow* fridaySwitch(AppModel& model, const QString& title, bool (FridayReminderSettings::*get)() const,
    void (FridayReminderSettings::*set)(bool))
{
    // Friday's settings are a group inside the reminder settings, so reading goes through friday()
    // and writing through setFriday().
    return switchRow(model, title, {},
        [get](const AppSettings& settings) { return (settings.reminders.friday().*get)(); },
        [set](AppSettings& settings, bool value) {
            // Change a copy and store it whole: the setter touches one field, and the other Friday
            // values go back as they were.
            FridayReminderSettings friday = settings.reminders.friday();
            (friday.*set)(value);
            settings.reminders.setFriday(friday);
        });
}

} // namespace

QString RemindersSettingsPane::minutesText(std::int64_t minutes, const QString& zero)
{
    // The word replaces only an exact 0, and only when the caller gave one: with "Off", 0 reads
    // "Off" and 5 reads "5 min"; without a word, 0 reads "0 min".
    if (minutes == 0 && !zero.isEmpty()) {
        return zero;
    }
    return QCoreApplication::translate("RemindersSettingsPane", "%1 min", "A number of minutes in a settings row")
        .arg(minutes);
}

RemindersSettingsPane::RemindersSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
{
    AppModel& model = context.model;
    FormSection* prayerTime = addSection(
        QCoreApplication::translate("RemindersSettingsPane", "At prayer time", "Settings section header"),
        QCoreApplication::translate("RemindersSettingsPane",
            "If your computer was asleep at prayer time, the reminder is shown quietly when it wakes. The note before "
            "the time ends is quiet, and skips prayers you have already marked in the tracker."));
    // This switch does not govern the two steppers below: nothing here disables them when the
    // alert is off, so the snooze and the note before the end stay adjustable.
    prayerTime->addRow(
        reminderSwitch(model, QCoreApplication::translate("RemindersSettingsPane", "Alert at prayer time"),
            &ReminderSettings::alertAtPrayerTime, &ReminderSettings::setAlertAtPrayerTime));
    // The range starts at 1, so this row needs no word for zero.
    prayerTime->addRow(stepperRow(
        model, QCoreApplication::translate("RemindersSettingsPane", "Remind me again after"), { 1, 30 }, 1,
        [](const AppSettings& settings) { return settings.reminders.snoozeMinutes(); },
        [](AppSettings& settings, std::int64_t value) { settings.reminders.setSnoozeMinutes(value); },
        [](std::int64_t value) { return minutesText(value); }));
    // Here 0 is a real choice that means no note, which is why the row passes a word for it. The
    // next step up is 5 minutes.
    prayerTime->addRow(stepperRow(
        model, QCoreApplication::translate("RemindersSettingsPane", "Before the prayer time ends"), { 0, 60 }, 5,
        [](const AppSettings& settings) { return settings.reminders.endOfTimeMinutes(); },
        [](AppSettings& settings, std::int64_t value) { settings.reminders.setEndOfTimeMinutes(value); },
        [](std::int64_t value) {
            return minutesText(
                value, QCoreApplication::translate("RemindersSettingsPane", "Off", "No note before the time ends"));
        }));

    FormSection* sound
        = addSection(QCoreApplication::translate("RemindersSettingsPane", "Sound", "Settings section header"),
            QCoreApplication::translate("RemindersSettingsPane",
                "Players that take part in the desktop's media controls are paused; only what Kestrivalon paused is "
                "resumed."));
    sound->addRow(reminderSwitch(model,
        QCoreApplication::translate("RemindersSettingsPane", "Pause music players while it plays"),
        &ReminderSettings::pauseMediaAtAdhan, &ReminderSettings::setPauseMediaAtAdhan));

    FormSection* adhkar = addSection(
        QCoreApplication::translate("RemindersSettingsPane", "Adhkar", "Settings section header"),
        QCoreApplication::translate("RemindersSettingsPane",
            "A quiet note in the notch, without sound, before sunrise and before Maghrib. Click it to open the adhkar. "
            "It continues on excused days."));
    adhkar->addRow(
        reminderSwitch(model, QCoreApplication::translate("RemindersSettingsPane", "Morning and evening adhkar"),
            &ReminderSettings::adhkarReminders, &ReminderSettings::setAdhkarReminders));
    // Zero does not turn this note off, as it does in the row for the end of the time: it means no
    // delay, and the switch above is what turns the note off. Kept in a variable because the
    // follower below needs the row.
    StepperRow* delay = stepperRow(
        model, QCoreApplication::translate("RemindersSettingsPane", "After Fajr and Asr"), { 0, 90 }, 5,
        [](const AppSettings& settings) { return settings.reminders.adhkarDelayMinutes(); },
        [](AppSettings& settings, std::int64_t value) { settings.reminders.setAdhkarDelayMinutes(value); },
        [](std::int64_t value) {
            return minutesText(value,
                QCoreApplication::translate(
                    "RemindersSettingsPane", "At once", "Adhkar note right at the prayer time"));
        });
    // The delay counts only while the adhkar switch is on. Disabling the row leaves the stored
    // minutes alone, so the same delay is there when the switch is turned on again.
    followSettings(model, delay,
        [delay](const AppSettings& settings) { delay->setEnabled(settings.reminders.adhkarReminders()); });
    adhkar->addRow(delay);

    FormSection* fast = addSection(
        QCoreApplication::translate("RemindersSettingsPane", "Sunnah fast", "Settings section header"),
        QCoreApplication::translate("RemindersSettingsPane",
            "On Sunday and Wednesday evening, half an hour after Maghrib, a quiet note in the notch, without sound: "
            "tomorrow is a sunnah fast, so make your niyyah and get up for suhoor. Not in Ramadan or on Eid. Excused "
            "days pause it."));
    fast->addRow(reminderSwitch(model, QCoreApplication::translate("RemindersSettingsPane", "Monday and Thursday fast"),
        &ReminderSettings::sunnahFastReminders, &ReminderSettings::setSunnahFastReminders));

    FormSection* friday = addSection(
        QCoreApplication::translate("RemindersSettingsPane", "Friday", "Settings section header"),
        QCoreApplication::translate("RemindersSettingsPane",
            "On Friday the notch drops down with the sunnahs of the day, each with its hadith: all of them half an "
            "hour "
            "after sunrise; ghusl, clean clothes and going early before Jumu'ah (the mosque's time when its timetable "
            "has one, else Dhuhr); the dua in the last hour before Maghrib. No sound; it waits during a call or a "
            "full-screen app. Excused days pause the note before Jumu'ah."));
    friday->addRow(fridaySwitch(model, QCoreApplication::translate("RemindersSettingsPane", "Friday sunnahs"),
        &FridayReminderSettings::enabled, &FridayReminderSettings::setEnabled));
    // The four dependent rows are created first and added together below, since one follower has
    // to reach them all.
    FormRow* morning = fridaySwitch(model, QCoreApplication::translate("RemindersSettingsPane", "In the morning"),
        &FridayReminderSettings::morning, &FridayReminderSettings::setMorning);
    FormRow* beforeJumuah = fridaySwitch(model, QCoreApplication::translate("RemindersSettingsPane", "Before Jumu'ah"),
        &FridayReminderSettings::beforeJumuah, &FridayReminderSettings::setBeforeJumuah);
    // Moves in half hours, within the range the settings type itself defines, so the limits are
    // not repeated here.
    StepperRow* howLong = stepperRow(
        model, QCoreApplication::translate("RemindersSettingsPane", "How long before"),
        FridayReminderSettings::beforeJumuahRange, 30,
        [](const AppSettings& settings) { return settings.reminders.friday().beforeJumuahMinutes(); },
        [](AppSettings& settings, std::int64_t value) {
            // The same copy, change and store as in fridaySwitch(), written out because that
            // helper handles only on and off values.
            FridayReminderSettings values = settings.reminders.friday();
            values.setBeforeJumuahMinutes(value);
            settings.reminders.setFriday(values);
        },
        [](std::int64_t value) {
            // Countdown takes seconds, so 90 minutes is passed as 5,400. It words the longer times
            // here in place of minutesText(), which would show them in minutes alone.
            return Countdown::string(static_cast<double>(value) * 60.0, CountdownStyle::compact);
        });
    FormRow* lastHour
        = fridaySwitch(model, QCoreApplication::translate("RemindersSettingsPane", "The last hour before Maghrib"),
            &FridayReminderSettings::lastHour, &FridayReminderSettings::setLastHour);
    // The casts give the list a single element type: howLong is a StepperRow and the others are
    // FormRows, and a braced list of mixed pointer types would not compile.
    for (QWidget* row : {static_cast<QWidget*>(morning), static_cast<QWidget*>(beforeJumuah),
             static_cast<QWidget*>(howLong), static_cast<QWidget*>(lastHour)}) {
        friday->addRow(row);
    }
    // One follower, tied to the section, sets all four rows, so they change together when the main
    // Friday switch does.
    followSettings(model, friday, [morning, beforeJumuah, howLong, lastHour](const AppSettings& settings) {
        const FridayReminderSettings& values = settings.reminders.friday();
        morning->setEnabled(values.enabled());
        beforeJumuah->setEnabled(values.enabled());
        // This row depends on two switches. With Friday on and "Before Jumu'ah" off, it is
        // disabled while the other three stay usable.
        howLong->setEnabled(values.enabled() && values.beforeJumuah());
        lastHour->setEnabled(values.enabled());
    });

    // Asked once, while the pane is built. The answer picks the section's explanation and decides
    // whether the switch can be used, so the two agree.
    const bool calendarAvailable = context.calendarCheck.isAvailable();
    FormSection* calendar = addSection(
        QCoreApplication::translate("RemindersSettingsPane", "Calendar", "Settings section header"),
        calendarAvailable ? QCoreApplication::translate("RemindersSettingsPane",
            "The peek card says when a busy event overlaps a prayer, for example “A busy event 12:00–13:00 overlaps "
            "Dhuhr (12:15)”. Kestrivalon reads today's events on this computer only for this; nothing is stored or "
            "sent. Titles stay hidden unless you turn them on, in case your screen is shared.")
                          : QCoreApplication::translate("RemindersSettingsPane",
                              "Needs the desktop's calendar service (Evolution Data Server), which is not installed."));
    const QString warnTitle
        = QCoreApplication::translate("RemindersSettingsPane", "Warn when a meeting takes a prayer time");
    // Put together by hand instead of with switchRow(), whose setter would write the setting at
    // once. The control therefore needs its accessible name set here too.
    auto* warnRow = new FormRow(warnTitle);
    m_calendarSwitch = new SwitchControl(warnRow);
    m_calendarSwitch->setAccessibleName(warnTitle);
    m_calendarSwitch->setEnabled(calendarAvailable);
    // Shows the stored value, not the last click: when the model stores a granted access later,
    // this is what turns the switch on.
    followSettings(model, m_calendarSwitch,
        [this](const AppSettings& settings) { m_calendarSwitch->setChecked(settings.calendarWarnings); });
    // The slot holds the model by reference, so the model has to outlive the pane.
    connect(m_calendarSwitch, &SwitchControl::clicked, this, [this, &model](bool on) {
        if (on) {
            // The model asks for access and stores the answer; until then the switch shows off.
            model.enableCalendarWarnings();
        } else {
            // Turning off needs no access, so it is written directly.
            changeSettings(model, [](AppSettings& settings) { settings.calendarWarnings = false; });
        }
        // Brings the control back to what is stored, whatever the click did to it. After turning
        // off, that is the false just written; after turning on, it is still false unless the
        // model has already stored a yes.
        m_calendarSwitch->setChecked(model.settings().calendarWarnings);
    });
    warnRow->addControl(m_calendarSwitch);
    calendar->addRow(warnRow);
    FormRow* titles = switchRow(model, QCoreApplication::translate("RemindersSettingsPane", "Show event titles"), {},
        [](const AppSettings& settings) { return settings.calendarShowsTitles; },
        [](AppSettings& settings, bool value) { settings.calendarShowsTitles = value; });
    // Titles appear only inside a warning, so this choice is open only while warnings are on. It
    // keeps its own stored value when they are turned off.
    followSettings(
        model, titles, [titles](const AppSettings& settings) { titles->setEnabled(settings.calendarWarnings); });
    calendar->addRow(titles);
}

} // namespace kestrivalon
