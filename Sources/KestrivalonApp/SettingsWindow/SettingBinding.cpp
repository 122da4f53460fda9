/*
 * Ties form controls to the model in a loop: a user's change goes through `changeSettings` into
 * the model, and `settingsChanged` brings the stored settings back through `followSettings` to the
 * control. The controls hold no setting of their own; getter and setter functions pick the field.
 * The lambdas keep a reference to the model, so it must outlive the controls bound to it.
 */
#include "SettingsWindow/SettingBinding.h"

#include "SettingsWindow/StepperControl.h"
#include "SettingsWindow/SwitchControl.h"
#include "SettingsWindow/ToneLabel.h"

namespace kestrivalon {

void followSettings(AppModel& model, QObject* context, std::function<void(const AppSettings&)> refresh)
{
    // Must come before the connection, whose lambda moves `refresh` away and leaves this one unfit
    // to call.
    refresh(model.settings());
    QObject::connect(&model, &AppModel::settingsChanged, context,
        [&model, refresh = std::move(refresh)] { refresh(model.settings()); });
}

void changeSettings(AppModel& model, const std::function<void(AppSettings&)>& change)
{
    // A copy, so the model's own settings stay untouched until `setSettings` receives the whole
    // changed set.
    AppSettings settings = model.settings();
    change(settings);
    model.setSettings(std::move(settings));
}

SwitchControl* bindSwitch(SwitchControl* control, AppModel& model, SettingGetter<bool> get, SettingSetter<bool> set)
{
    followSettings(model, control, [control, get](const AppSettings& settings) { control->setChecked(get(settings)); });
    QObject::connect(control, &SwitchControl::clicked, control, [&model, control, get, set](bool checked) {
        changeSettings(model, [&](AppSettings& settings) { set(settings, checked); });
        // Reads the field back, so the switch shows the stored value even when the write changed
        // nothing and no refresh came.
        control->setChecked(get(model.settings()));
    });
    return control;
}

FormRow* switchRow(AppModel& model, const QString& title, const QString& note, SettingGetter<bool> get,
    SettingSetter<bool> set)
{
    auto* row = new FormRow(title, note);
    auto* control = new SwitchControl(row);
    control->setAccessibleName(title);
    row->addControl(bindSwitch(control, model, std::move(get), std::move(set)));
    return row;
}

StepperRow::StepperRow(const QString& title, ClosedRange<std::int64_t> range, std::int64_t step, QWidget* parent)
    : FormRow(title, {}, parent)
    , m_stepper(new StepperControl(range, step, this))
    , m_value(new ToneLabel({}, Tone::secondary, this))
{
    m_stepper->setAccessibleName(title);
    m_value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    addControl(m_value);
    addControl(m_stepper);
}

StepperRow* stepperRow(AppModel& model, const QString& title, ClosedRange<std::int64_t> range, std::int64_t step,
    SettingGetter<std::int64_t> get, SettingSetter<std::int64_t> set, std::function<QString(std::int64_t)> valueText)
{
    auto* row = new StepperRow(title, range, step);
    StepperControl* stepper = row->stepper();
    ToneLabel* label = row->valueLabel();
    // The row is the context because it owns both captured children: the refresh is disconnected
    // when the row is destroyed.
    followSettings(model, row, [stepper, label, get, valueText](const AppSettings& settings) {
        const std::int64_t value = get(settings);
        stepper->setValue(value);
        label->setText(valueText(value));
        // Reuses the label's text, so the stepper's value text matches what the row shows.
        stepper->setValueText(label->text());
    });
    QObject::connect(stepper, &StepperControl::stepped, row, [&model, set](std::int64_t value) {
        changeSettings(model, [&](AppSettings& settings) { set(settings, value); });
    });
    return row;
}

QComboBox* makePicker(const QString& accessibleName, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setFont(FormFonts::body());
    combo->setAccessibleName(accessibleName);
    // The width follows the entries, and the fixed policy keeps a layout from stretching the box.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return combo;
}

} // namespace kestrivalon
