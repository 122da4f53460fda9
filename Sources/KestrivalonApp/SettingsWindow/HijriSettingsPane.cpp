/*
 * Builds the settings page for the Hijri date and Ramadan, and shows next to the controls what the
 * model makes of the current settings. Each control is given a getter and a setter for one value
 * of the settings, and the steppers also a function that turns their number into text. Results
 * come back the other way: the model's signals run two lambdas that refill the read-only rows. The
 * pane computes no date itself, and it hides a row while the model has no value for it.
 */
#include "SettingsWindow/HijriSettingsPane.h"

#include <QComboBox>
#include <QCoreApplication>

#include "Localization/DisplayTexts.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

// A labelled row whose value text the caller sets.
FormRow* dateValueRow(const QString& title, ToneLabel*& value)
{
    auto* row = new FormRow(title);
    // The label goes back to the caller through the reference parameter, to be refilled later,
    // while the row is returned for placing and hiding. The row is the label's parent and deletes
    // it.
    value = new ToneLabel({}, Tone::secondary, row);
    row->addControl(value);
    return row;
}

} // namespace

// Each sign has a text of its own, so a translation can word zero, later and earlier differently.
QString HijriSettingsPane::offsetLabel(std::int64_t offset)
{
    if (offset == 0) {
        return QCoreApplication::translate("HijriSettingsPane", "0 days", "Hijri day offset of zero");
    }
    if (offset > 0) {
        return QCoreApplication::translate("HijriSettingsPane", "+%1 days", "Hijri day offset later").arg(offset);
    }
    // The minus sign is part of the text, so the number is negated before it goes in: -2 is
    // inserted as 2 and reads "−2 days". Inserting the offset itself would show two signs.
    return QCoreApplication::translate(
        "HijriSettingsPane", "−%1 days", "Hijri day offset earlier, with the minus sign")
        .arg(-offset);
}

QString HijriSettingsPane::imsakLabel(std::int64_t minutes)
{
    // Zero minutes means that suhoor ends at Fajr itself, which reads better than "0 min before
    // Fajr".
    if (minutes == 0) {
        return QCoreApplication::translate("HijriSettingsPane", "At Fajr", "Suhoor ends at Fajr");
    }
    return QCoreApplication::translate(
        "HijriSettingsPane", "%1 min before Fajr", "Suhoor ends this many minutes before Fajr")
        .arg(minutes);
}

QString HijriSettingsPane::suhoorReminderLabel(std::int64_t minutes)
{
    // Zero means no reminder here, unlike in imsakLabel, where it is a moment of its own.
    if (minutes == 0) {
        return QCoreApplication::translate("HijriSettingsPane", "Off", "No suhoor reminder");
    }
    return QCoreApplication::translate("HijriSettingsPane", "%1 min before", "Suhoor reminder before the end of suhoor")
        .arg(minutes);
}

HijriSettingsPane::HijriSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
{
    AppModel& model = context.model;
    FormSection* hijri = addSection(
        QCoreApplication::translate("HijriSettingsPane", "Hijri date", "Settings section header"),
        QCoreApplication::translate("HijriSettingsPane",
            "The date uses the Umm al-Qura calendar. Local moon sighting can differ by a day or two; use the offset to "
            "match it."));
    // The range and the step follow the title: -2 to 2 in steps of 1 gives five positions, each
    // worded by offsetLabel.
    hijri->addRow(stepperRow(model, QCoreApplication::translate("HijriSettingsPane", "Day offset"), {-2, 2}, 1,
        [](const AppSettings& settings) { return settings.hijriDayOffset; },
        [](AppSettings& settings, std::int64_t value) { settings.hijriDayOffset = value; }, &offsetLabel));
    hijri->addRow(switchRow(
        model, QCoreApplication::translate("HijriSettingsPane", "New Hijri day starts at Maghrib"), {},
        [](const AppSettings& settings) { return settings.hijriChangesAtMaghrib; },
        [](AppSettings& settings, bool value) { settings.hijriChangesAtMaghrib = value; }));
    // dateValueRow sets this pointer, and showToday below keeps a copy of it. The row owns the
    // label, so the copy is good for as long as the row exists.
    ToneLabel* todayValue = nullptr;
    m_today = dateValueRow(QCoreApplication::translate("HijriSettingsPane", "Today", "Today's Hijri date"), todayValue);
    hijri->addRow(m_today);

    FormSection* ramadan = addSection(
        QCoreApplication::translate("HijriSettingsPane", "Ramadan", "Settings section header"),
        QCoreApplication::translate("HijriSettingsPane",
            "In Ramadan the notch counts down to iftar during the day and to the end of suhoor at night. Automatic "
            "follows the Hijri date above, so the offset also moves the first day of Ramadan. Ask your local mosque "
            "when suhoor ends. The note in the last ten nights comes quietly after Isha and opens the Ramadan "
            "adhkar."));
    auto* modeRow = new FormRow(QCoreApplication::translate("HijriSettingsPane", "Ramadan mode"));
    QComboBox* modes = makePicker(QCoreApplication::translate("HijriSettingsPane", "Ramadan mode"), modeRow);
    std::vector<PickerEntry<RamadanSettings::Mode>> entries;
    // Taking the modes from the enumeration keeps the picker complete when a mode is added.
    for (const RamadanSettings::Mode mode : allCases<RamadanSettings::Mode>()) {
        entries.push_back(PickerEntry<RamadanSettings::Mode>::choice(localizedName(mode), mode));
    }
    // The mode sits in the nested Ramadan settings behind accessors, so the setter changes that
    // part in place within the settings it is handed.
    bindFieldPicker<RamadanSettings::Mode>(modes, model, entries,
        [](const AppSettings& settings) { return settings.ramadan.mode(); },
        [](AppSettings& settings, RamadanSettings::Mode value) { settings.ramadan.setMode(value); });
    modeRow->addControl(modes);
    ramadan->addRow(modeRow);
    ramadan->addRow(stepperRow(model, QCoreApplication::translate("HijriSettingsPane", "Suhoor ends"), {0, 30}, 1,
        [](const AppSettings& settings) { return settings.ramadan.imsakMinutes(); },
        [](AppSettings& settings, std::int64_t value) { settings.ramadan.setImsakMinutes(value); }, &imsakLabel));
    // With steps of 5 from 0 to 90, the first step up goes from "Off" to "5 min before".
    ramadan->addRow(stepperRow(model, QCoreApplication::translate("HijriSettingsPane", "Suhoor reminder"), {0, 90}, 5,
        [](const AppSettings& settings) { return settings.ramadan.suhoorReminderMinutes(); },
        [](AppSettings& settings, std::int64_t value) { settings.ramadan.setSuhoorReminderMinutes(value); },
        &suhoorReminderLabel));
    ramadan->addRow(switchRow(
        model, QCoreApplication::translate("HijriSettingsPane", "A note in the last ten nights"), {},
        [](const AppSettings& settings) { return settings.ramadan.lastTenNightsReminder(); },
        [](AppSettings& settings, bool value) { settings.ramadan.setLastTenNightsReminder(value); }));
    ToneLabel* ramadanValue = nullptr;
    // The title stays empty for now because it depends on which moment comes next; showRamadan
    // sets title and value together.
    m_ramadan = dateValueRow({}, ramadanValue);
    ramadan->addRow(m_ramadan);

    // The label pointer is captured by copy, since the lambda lives on in the connection after the
    // constructor's local variables are gone. Without a date the row is hidden and its old text
    // stays unseen, to be replaced when a date comes back.
    auto showToday = [&model, this, todayValue] {
        const std::optional<HijriDate>& date = model.hijri();
        m_today->setVisible(date.has_value());
        if (date) {
            todayValue->setText(localizedDescription(*date));
        }
    };
    // The countdown's target picks the title, "Suhoor ends" or "Iftar", and its date gives the
    // value. Both are set in one run, so the title cannot belong to another moment than the time
    // beside it.
    auto showRamadan = [&model, this, ramadanValue] {
        const std::optional<RamadanCountdown>& countdown = model.ramadan();
        m_ramadan->setVisible(countdown.has_value());
        if (countdown) {
            m_ramadan->titleLabel()->setText(countdown->target == RamadanCountdown::Target::suhoorEnds
                    ? QCoreApplication::translate(
                        "HijriSettingsPane", "Suhoor ends", "The next Ramadan moment: the end of suhoor")
                    : QCoreApplication::translate("HijriSettingsPane", "Iftar", "The next Ramadan moment"));
            ramadanValue->setText(model.dayAndTimeText(countdown->date));
        }
    };
    // The signals report later changes only, so both rows are filled once by hand for the first
    // display.
    showToday();
    showRamadan();
    connect(&model, &AppModel::hijriChanged, this, showToday);
    connect(&model, &AppModel::ramadanChanged, this, showRamadan);
    // Builds the row's text anew as time moves on, even when the countdown itself has not changed.
    connect(&model, &AppModel::nowChanged, this, showRamadan);
}

} // namespace kestrivalon
