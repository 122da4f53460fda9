#include "Onboarding/CalculationStep.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"
#include "Onboarding/RollingLabel.h"
#include "Prayer/PrayerStatus.h"
#include "SettingsWindow/CalculationMethodPicker.h"
#include "Design/AccessibleRole.h"
#include "SettingsWindow/SettingBinding.h"
#include "SettingsWindow/ToneLabel.h"
#include "Support/RawValue.h"

namespace kestrivalon {

QString CalculationStep::columnName(PrayerName prayer, const QString& time)
{
    return localizedName(prayer) + listSeparator() + time;
}

std::vector<PrayerEvent> CalculationStep::stripEvents(const PrayerStatus& status)
{
    std::vector<PrayerEvent> events;
    for (const PrayerEvent& event : status.today.events()) {
        if (event.prayer != PrayerName::sunrise) {
            events.push_back(event);
        }
    }
    return events;
}

CalculationStep::CalculationStep(AppModel& model, std::function<bool()> reduceMotion, QWidget* parent)
    : SettingsForm(parent)
    , m_model(model)
    , m_reduceMotion(std::move(reduceMotion))
{
    FormSection* calculation = addSection();
    auto* methodRow = new FormRow(QCoreApplication::translate("CalculationStep", "Method", "Calculation method picker"));
    m_method = (new CalculationMethodPicker(methodRow))->bindTo(model);
    methodRow->addControl(m_method);
    calculation->addRow(methodRow);
    m_description = ToneLabel::note({});
    calculation->addRow(m_description);

    const QString asrTitle = QCoreApplication::translate("CalculationStep", "Asr", "Asr method picker");
    auto* asrRow = new FormRow(asrTitle);
    // The radio buttons are one group for screen readers, named as the row is.
    auto* asrChoices = new QWidget(asrRow);
    asrChoices->setAccessibleName(asrTitle);
    setAccessibleRole(asrChoices, QAccessible::Grouping, AccessibleParts::container);
    auto* asrLayout = new QHBoxLayout(asrChoices);
    asrLayout->setContentsMargins(0, 0, 0, 0);
    m_asr = new QButtonGroup(asrRow);
    int position = 0;
    for (const AsrMethod method : allCases<AsrMethod>()) {
        auto* button = new QRadioButton(localizedName(method), asrChoices);
        button->setFont(FormFonts::body());
        m_asr->addButton(button, position++);
        asrLayout->addWidget(button);
    }
    asrRow->addControl(asrChoices);
    connect(m_asr, &QButtonGroup::idClicked, this, [this](int id) {
        const AsrMethod method = allCases<AsrMethod>().at(static_cast<std::size_t>(id));
        changeSettings(m_model, [method](AppSettings& settings) { settings.prayer.asrMethod = method; });
    });
    calculation->addRow(asrRow);

    m_today = addSection(
        QCoreApplication::translate("CalculationStep", "Today", "Section header: today's prayer times"));
    m_strip = new QWidget;
    m_columns = new QHBoxLayout(m_strip);
    m_columns->setContentsMargins(0, 2, 0, 2);
    m_columns->setSpacing(0);
    m_today->addRow(m_strip);

    connect(&model, &AppModel::settingsChanged, this, &CalculationStep::refresh);
    connect(&model, &AppModel::statusChanged, this, &CalculationStep::refresh);
    refresh();
}

QList<QWidget*> CalculationStep::columns() const
{
    QList<QWidget*> list;
    for (int index = 0; index < m_columns->count(); ++index) {
        if (QWidget* column = m_columns->itemAt(index)->widget()) {
            list.append(column);
        }
    }
    return list;
}

void CalculationStep::refresh()
{
    const AppSettings& settings = m_model.settings();
    m_description->setText(localizedDescription(settings.prayer.method));
    int checked = 0;
    for (const AsrMethod method : allCases<AsrMethod>()) {
        if (method == settings.prayer.asrMethod) {
            break;
        }
        ++checked;
    }
    if (QAbstractButton* button = m_asr->button(checked)) {
        button->setChecked(true);
    }

    const std::optional<PrayerStatus>& status = m_model.status();
    m_today->setVisible(status.has_value());
    const std::vector<PrayerEvent> events = status ? stripEvents(*status) : std::vector<PrayerEvent>{};
    if (events == m_shown) {
        return;
    }
    // The same prayers with other times (a new method, a new day): the digits roll in place.
    const bool samePrayers = events.size() == m_shown.size()
        && std::equal(events.begin(), events.end(), m_shown.begin(),
            [](const PrayerEvent& a, const PrayerEvent& b) { return a.prayer == b.prayer; });
    m_shown = events;
    if (!samePrayers) {
        rebuildStrip(events);
        return;
    }
    const bool reduced = m_reduceMotion && m_reduceMotion();
    for (std::size_t index = 0; index < events.size(); ++index) {
        RollingLabel* time = m_times[index];
        time->setRollingText(m_model.timeText(events[index].date), reduced);
        time->parentWidget()->setAccessibleName(columnName(events[index].prayer, time->text()));
    }
}

void CalculationStep::rebuildStrip(const std::vector<PrayerEvent>& events)
{
    while (QLayoutItem* item = m_columns->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_times.clear();
    for (const PrayerEvent& event : events) {
        auto* column = new QWidget(m_strip);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(3);
        auto* name = ToneLabel::note(localizedName(event.prayer), column);
        name->setAlignment(Qt::AlignHCenter);
        auto* time = new RollingLabel(m_model.timeText(event.date), Tone::primary, column);
        time->setFont(FormFonts::body());
        time->setAlignment(Qt::AlignHCenter);
        layout->addWidget(name);
        layout->addWidget(time);
        // One element for screen readers: the name, then the time.
        column->setAccessibleName(columnName(event.prayer, time->text()));
        setAccessibleRole(column, QAccessible::StaticText);
        m_columns->addWidget(column, 1);
        m_times.push_back(time);
    }
}

} // namespace kestrivalon
