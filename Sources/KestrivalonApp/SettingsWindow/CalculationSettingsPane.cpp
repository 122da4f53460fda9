/*
 * Builds the Calculation pane once and then keeps it in step with the model. Pickers and steppers
 * write straight to the stored settings, and the model's change signals lead to refresh, which
 * works out the notes, the recommendation, the button states and today's times again. The pane
 * holds no copy of the settings. The constructor has to create the widgets before its closing call
 * to refresh, because refresh uses them without null checks.
 */
#include "SettingsWindow/CalculationSettingsPane.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

#include "Localization/DisplayTexts.h"
#include "Prayer/LocalDay.h"
#include "Prayer/PrayerTimesCalculator.h"
#include "Support/TimeZone.h"
#include "SettingsWindow/CalculationMethodPicker.h"
#include "SettingsWindow/FormIcon.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

namespace {

// The view points into the location's own string, so it must not outlive the location or a change
// of its code.
std::optional<std::string_view> codeOf(const Location& location)
{
    if (!location.countryCode) {
        return std::nullopt;
    }
    return std::string_view(*location.countryCode);
}

// Adds a row with a picker for one enum field of the prayer settings, its choices in enum order.
// The member pointer selects the field and is captured by value, as the bound functions run after
// this call has returned.
template <class T>
QComboBox* prayerSettingPicker(AppModel& model, const QString& title, FormSection& section, T PrayerSettings::*field)
{
    auto* row = new FormRow(title);
    QComboBox* picker = makePicker(title, row);
    std::vector<PickerEntry<T>> entries;
    for (const T value : allCases<T>()) {
        entries.push_back(PickerEntry<T>::choice(localizedName(value), value));
    }
    bindFieldPicker<T>(picker, model, entries, [field](const AppSettings& settings) { return settings.prayer.*field; },
        [field](AppSettings& settings, T value) { settings.prayer.*field = value; });
    row->addControl(picker);
    section.addRow(row);
    return picker;
}

} // namespace

QString CalculationSettingsPane::adjustmentLabel(std::int64_t minutes)
{
    if (minutes == 0) {
        return QCoreApplication::translate("CalculationSettingsPane", "0 min", "No adjustment of a prayer time");
    }
    if (minutes > 0) {
        return QCoreApplication::translate("CalculationSettingsPane", "+%1 min", "A prayer time moved later")
            .arg(minutes);
    }
    // The text already holds the minus sign, so the number is negated first: -7 becomes 7 and
    // shows as "−7 min".
    return QCoreApplication::translate(
        "CalculationSettingsPane", "−%1 min", "A prayer time moved earlier, with the minus sign")
        .arg(-minutes);
}

std::optional<QString> CalculationSettingsPane::highLatitudeNote(const AppSettings& settings, Date now)
{
    // The absolute value treats both hemispheres alike, and 45 itself counts: -45 gets a note,
    // 44.9 doesn't. Written as a negated >=, the test also turns away a latitude that is not a
    // number, which a plain < 45 would let through.
    if (!settings.location || !(std::abs(settings.location->latitude) >= 45)) {
        return std::nullopt;
    }
    // "Today" is the day at the stored place, which can differ from the computer's day around
    // midnight.
    const TimeZone zone = TimeZone::namedOrCurrent(settings.location->timeZoneIdentifier);
    // A stored timetable counts only while it is switched on, so the note describes the times
    // actually in use.
    const PrayerTimesCalculator calculator(*settings.location, settings.prayer,
        settings.useMosqueTimetable ? settings.mosqueTimetable : std::nullopt);
    const std::set<PrayerName> moved = calculator.highLatitudeAdjusted(LocalDay::containing(now, zone));
    // An empty set still gives a text, unlike the missing value above, which hides the note
    // altogether.
    if (moved.empty()) {
        return QCoreApplication::translate(
            "CalculationSettingsPane", "Today the sun sets Fajr and Isha here; this rule doesn't change them.");
    }
    QStringList names;
    // Walking the list of prayers rather than the set gives the names that list's order; the
    // locale then joins them, as in "Fajr and Isha".
    for (const PrayerName prayer : prayers) {
        if (moved.contains(prayer)) {
            names.append(localizedName(prayer));
        }
    }
    return QCoreApplication::translate(
        "CalculationSettingsPane", "Today this rule sets %1 here.", "%1: prayer names, e.g. Fajr and Isha")
        .arg(QLocale().createSeparatedList(names));
}

// The minute adjustments are left out on purpose of the comparison: moving Fajr by 5 minutes
// doesn't make the settings count as differing from the recommended ones.
bool CalculationSettingsPane::isUsingRecommended(const PrayerSettings& stored, const PrayerSettings& recommended)
{
    return stored.method == recommended.method && stored.asrMethod == recommended.asrMethod
        && stored.highLatitude == recommended.highLatitude;
}

CalculationSettingsPane::CalculationSettingsPane(SettingsContext& context, QWidget* parent)
    : SettingsForm(parent)
    , m_context(context)
{
    AppModel& model = context.model;
    m_notice = addSection();
    auto* notice = new FormIconLabel(QStringLiteral("building.columns"), {}, Tone::primary);
    m_notice->addRow(notice);
    followSettings(model, m_notice, [this, notice](const AppSettings& settings) {
        // Both are needed: a timetable can be stored but switched off, or switched on with none
        // stored. The name is read only when shown, since the optional may be empty otherwise.
        const bool shown = settings.useMosqueTimetable && settings.mosqueTimetable;
        m_notice->setVisible(shown);
        if (shown) {
            notice->text()->setText(QCoreApplication::translate("CalculationSettingsPane",
                "Your mosque timetable, %1, sets the times on the days it covers, so the method below changes only "
                "the other days. To follow the calculation, turn the timetable off in Mosque.",
                "%1: the timetable's name")
                                        .arg(QString::fromStdString(settings.mosqueTimetable->name)));
        }
    });

    FormSection* calculation = addSection(
        QCoreApplication::translate("CalculationSettingsPane", "Calculation", "Settings section header"),
        QCoreApplication::translate("CalculationSettingsPane",
            "The high-latitude rule matters in places like the UK, Canada and Northern Europe, where the sky may not "
            "get dark enough in summer."));
    auto* methodRow
        = new FormRow(QCoreApplication::translate("CalculationSettingsPane", "Method", "Calculation method picker"));
    m_method = (new CalculationMethodPicker(methodRow))->bindTo(model);
    methodRow->addControl(m_method);
    calculation->addRow(methodRow);
    // Starts empty, as does the high-latitude note below; refresh supplies the text for the
    // current settings.
    m_description = ToneLabel::note({});
    calculation->addRow(m_description);
    prayerSettingPicker<AsrMethod>(model,
        QCoreApplication::translate("CalculationSettingsPane", "Asr", "Asr method picker"), *calculation,
        &PrayerSettings::asrMethod);
    prayerSettingPicker<HighLatitudeOption>(model,
        QCoreApplication::translate("CalculationSettingsPane", "High latitudes"), *calculation,
        &PrayerSettings::highLatitude);
    m_note = ToneLabel::note({});
    calculation->addRow(m_note);

    m_recommended
        = addSection(QCoreApplication::translate("CalculationSettingsPane", "Recommended", "Settings section header"));
    m_recommendation = new FormRow({});
    auto* recommendationValue = new ToneLabel({}, Tone::secondary, m_recommendation);
    // refresh finds the label by this name, so the two strings must stay the same.
    recommendationValue->setObjectName(QStringLiteral("value"));
    m_recommendation->addControl(recommendationValue);
    m_recommended->addRow(m_recommendation);
    auto* useRow = new QWidget;
    auto* useLayout = new QHBoxLayout(useRow);
    useLayout->setContentsMargins(0, 0, 0, 0);
    m_useRecommended
        = new QPushButton(QCoreApplication::translate("CalculationSettingsPane", "Use recommended settings"), useRow);
    useLayout->addWidget(m_useRecommended);
    // The stretch takes up the spare width, so the button keeps its natural size at the start of
    // the row.
    useLayout->addStretch(1);
    m_recommended->addRow(useRow);
    connect(m_useRecommended, &QPushButton::clicked, this,
        [&model = context.model] { model.applyRecommendedSettings(); });

    FormSection* adjustments
        = addSection(QCoreApplication::translate("CalculationSettingsPane", "Adjustments", "Settings section header"),
            QCoreApplication::translate(
                "CalculationSettingsPane", "Move a time a few minutes earlier or later to match your local mosque."));
    // Sunrise can be adjusted too, although it is not a prayer. Each function captures the loop
    // variable by value, because it is called long after the loop has ended.
    for (const PrayerName prayer : {PrayerName::fajr, PrayerName::sunrise, PrayerName::dhuhr, PrayerName::asr,
             PrayerName::maghrib, PrayerName::isha}) {
        adjustments->addRow(stepperRow(model, localizedName(prayer), {-60, 60}, 1,
            [prayer](const AppSettings& settings) { return settings.prayer.adjustments[prayer]; },
            [prayer](AppSettings& settings, std::int64_t value) {
                // Limits the value on writing as well as in the stepper: 75 would be stored as 60
                // and -61 as -60.
                settings.prayer.adjustments[prayer] = std::clamp<std::int64_t>(value, -60, 60);
            },
            &adjustmentLabel));
    }
    auto* resetRow = new QWidget;
    auto* resetLayout = new QHBoxLayout(resetRow);
    resetLayout->setContentsMargins(0, 0, 0, 0);
    m_reset = new QPushButton(QCoreApplication::translate("CalculationSettingsPane", "Reset adjustments"), resetRow);
    resetLayout->addWidget(m_reset);
    resetLayout->addStretch(1);
    adjustments->addRow(resetRow);
    connect(m_reset, &QPushButton::clicked, this, [&model] {
        // Replaces all the adjustments in a single change of the settings, rather than one change
        // for each time.
        changeSettings(model, [](AppSettings& settings) { settings.prayer.adjustments = PrayerAdjustmentsMinutes(); });
    });

    // Made without rows; refresh adds them once the model has a status.
    m_today = addSection(QCoreApplication::translate(
                             "CalculationSettingsPane", "Today", "Settings section header: today's prayer times"),
        QCoreApplication::translate(
            "CalculationSettingsPane", "Prayer times are calculated. Check with your local mosque."));

    // Both signals are needed: the texts and buttons depend on the settings, the list of times on
    // the status. Either one runs the whole refresh.
    connect(&model, &AppModel::settingsChanged, this, &CalculationSettingsPane::refresh);
    connect(&model, &AppModel::statusChanged, this, &CalculationSettingsPane::refresh);
    refresh();
}

void CalculationSettingsPane::refresh()
{
    const AppModel& model = m_context.model;
    const AppSettings& settings = model.settings();
    m_description->setText(localizedDescription(settings.prayer.method));
    // Uses the model's clock, so a refresh after midnight judges the new day.
    const std::optional<QString> note = highLatitudeNote(settings, model.now());
    m_note->setText(note.value_or(QString()));
    m_note->setVisible(note.has_value());

    // Without a place there is nothing to recommend for, so the section is hidden and its old
    // contents are left alone.
    m_recommended->setVisible(settings.location.has_value());
    if (settings.location) {
        // A place without a country code still gets a recommendation, asked for with no code and
        // titled "For your location".
        const PrayerSettings recommended = PrayerSettings::recommended(codeOf(*settings.location));
        m_recommendation->titleLabel()->setText(settings.location->countryCode
                ? QCoreApplication::translate(
                    "CalculationSettingsPane", "For %1", "Recommended settings for a country code")
                      .arg(QString::fromStdString(*settings.location->countryCode))
                : QCoreApplication::translate("CalculationSettingsPane", "For your location", "Recommended settings"));
        m_recommendation->findChild<ToneLabel*>(QStringLiteral("value"))
            ->setText(QCoreApplication::translate(
                "CalculationSettingsPane", "%1, %2", "A calculation method and an Asr method")
                          .arg(localizedName(recommended.method), localizedName(recommended.asrMethod)));
        // The button is active only while the method, the Asr school or the high-latitude rule
        // differs from the recommendation.
        m_useRecommended->setEnabled(!isUsingRecommended(settings.prayer, recommended));
    }
    m_reset->setEnabled(!settings.prayer.adjustments.isZero());

    // The rows are rebuilt on each refresh; without clearing them first, today's times would be
    // listed again below the old ones. With no status the section ends up empty and hidden.
    m_today->clearRows();
    m_today->setVisible(model.status().has_value());
    if (const std::optional<PrayerStatus>& status = model.status()) {
        for (const PrayerEvent& event : status->today.events()) {
            auto* row = new FormRow(localizedName(event.prayer));
            row->addControl(new ToneLabel(model.timeText(event.date), Tone::secondary, row));
            m_today->addRow(row);
        }
    }
}

} // namespace kestrivalon
