#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QComboBox>
#include <QObject>
#include <QStandardItemModel>

#include "Model/AppModel.h"
#include "Model/AppSettings.h"
#include "SettingsWindow/SegmentedControl.h"
#include "SettingsWindow/SettingsForm.h"
#include "Support/ClosedRange.h"

// How the settings forms show and write the model's settings. A control shows the stored value
// and follows every change of it, made here or anywhere else; a refresh only shows, it never
// writes (the controls' user signals are not emitted by the setters a refresh uses). A user's
// choice writes once: the model's whole settings with the one field changed, handed back to the
// model, which ignores an equal value. A stored value a control cannot offer (outside a stepper's
// range, missing from a list) is shown as stored and kept until the user chooses another.
namespace kestrivalon {

class StepperControl;
class SwitchControl;
class ToneLabel;

template <class T>
using SettingGetter = std::function<T(const AppSettings&)>;
template <class T>
using SettingSetter = std::function<void(AppSettings&, T)>;

// Calls `refresh` with the stored settings now and after every change, while `context` lives.
void followSettings(AppModel& model, QObject* context, std::function<void(const AppSettings&)> refresh);
// One write of the whole settings with `change` applied.
void changeSettings(AppModel& model, const std::function<void(AppSettings&)>& change);

// A switch showing a Boolean setting and writing it when clicked.
SwitchControl* bindSwitch(SwitchControl* control, AppModel& model, SettingGetter<bool> get, SettingSetter<bool> set);
// A labelled row with such a switch at its trailing edge.
FormRow* switchRow(AppModel& model, const QString& title, const QString& note, SettingGetter<bool> get,
    SettingSetter<bool> set);

// A stepper row: the title, a flexible space, the value text in the secondary colour and the
// arrows.
class StepperRow : public FormRow {
    Q_OBJECT

public:
    StepperRow(const QString& title, ClosedRange<std::int64_t> range, std::int64_t step, QWidget* parent = nullptr);

    StepperControl* stepper() const { return m_stepper; }
    ToneLabel* valueLabel() const { return m_value; }

private:
    StepperControl* m_stepper;
    ToneLabel* m_value;
};

StepperRow* stepperRow(AppModel& model, const QString& title, ClosedRange<std::int64_t> range, std::int64_t step,
    SettingGetter<std::int64_t> get, SettingSetter<std::int64_t> set,
    std::function<QString(std::int64_t)> valueText);

// A segmented control over the values, in their order.
template <class T>
SegmentedControl* bindSegments(
    SegmentedControl* control, AppModel& model, std::vector<T> values, SettingGetter<T> get, SettingSetter<T> set)
{
    followSettings(model, control, [control, values, get](const AppSettings& settings) {
        const T value = get(settings);
        int index = -1;
        for (std::size_t position = 0; position < values.size(); ++position) {
            if (values[position] == value) {
                index = static_cast<int>(position);
            }
        }
        control->setCurrentIndex(index);
    });
    QObject::connect(control, &SegmentedControl::activated, control, [&model, control, values, get, set](int index) {
        changeSettings(
            model, [&](AppSettings& settings) { set(settings, values.at(static_cast<std::size_t>(index))); });
        // The model may have kept the old value: show what is stored.
        const T stored = get(model.settings());
        if (stored != values.at(static_cast<std::size_t>(index))) {
            control->setCurrentIndex(-1);
        }
    });
    return control;
}

// One entry of a picker: a choice, a divider, or a group title that cannot be chosen.
template <class T>
struct PickerEntry {
    enum class Kind { choice, divider, group };

    Kind kind = Kind::choice;
    QString title;
    T value{};

    static PickerEntry choice(QString title, T value) { return {Kind::choice, std::move(title), std::move(value)}; }
    static PickerEntry divider() { return {Kind::divider, {}, {}}; }
    static PickerEntry group(QString title) { return {Kind::group, std::move(title), {}}; }
};

// A pop-up picker whose entries and selection are worked out from the settings at every
// refresh; choosing an entry calls `choose` with its value (which does the writing).
template <class T>
QComboBox* bindPicker(QComboBox* combo, AppModel& model,
    std::function<std::vector<PickerEntry<T>>(const AppSettings&)> entries,
    std::function<std::optional<T>(const AppSettings&)> selected, std::function<void(const T&)> choose)
{
    auto shown = std::make_shared<std::vector<PickerEntry<T>>>();
    auto refresh = [combo, shown, entries, selected](const AppSettings& settings) {
        std::vector<PickerEntry<T>> next = entries(settings);
        const std::optional<T> value = selected(settings);
        const bool same = next.size() == shown->size()
            && std::equal(next.begin(), next.end(), shown->begin(), [](const auto& a, const auto& b) {
                   return a.kind == b.kind && a.title == b.title && a.value == b.value;
               });
        if (!same) {
            *shown = std::move(next);
            combo->clear();
            auto* items = qobject_cast<QStandardItemModel*>(combo->model());
            for (const PickerEntry<T>& entry : *shown) {
                if (entry.kind == PickerEntry<T>::Kind::divider) {
                    combo->insertSeparator(combo->count());
                    continue;
                }
                combo->addItem(entry.title);
                if (entry.kind == PickerEntry<T>::Kind::group && items != nullptr) {
                    QStandardItem* item = items->item(combo->count() - 1);
                    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                    QFont font = combo->font();
                    font.setBold(true);
                    item->setFont(font);
                }
            }
        }
        int index = -1;
        if (value) {
            for (std::size_t position = 0; position < shown->size(); ++position) {
                const PickerEntry<T>& entry = (*shown)[position];
                if (entry.kind == PickerEntry<T>::Kind::choice && entry.value == *value) {
                    index = static_cast<int>(position);
                    break;
                }
            }
        }
        combo->setCurrentIndex(index);
    };
    followSettings(model, combo, refresh);
    QObject::connect(combo, &QComboBox::activated, combo, [&model, shown, choose, refresh](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= shown->size()) {
            return;
        }
        const PickerEntry<T> entry = (*shown)[static_cast<std::size_t>(index)];
        if (entry.kind == PickerEntry<T>::Kind::choice) {
            choose(entry.value);
        }
        // Shows what is stored, also when the choice wrote nothing.
        refresh(model.settings());
    });
    return combo;
}

// A picker over a fixed list of values, each with its title, writing the one field.
template <class T>
QComboBox* bindFieldPicker(QComboBox* combo, AppModel& model, std::vector<PickerEntry<T>> entries,
    SettingGetter<T> get, SettingSetter<T> set)
{
    return bindPicker<T>(
        combo, model, [entries](const AppSettings&) { return entries; },
        [get](const AppSettings& settings) { return std::optional<T>(get(settings)); },
        [&model, set](const T& value) { changeSettings(model, [&](AppSettings& settings) { set(settings, value); }); });
}

// A combo box in the forms' font, at its ideal size.
QComboBox* makePicker(const QString& accessibleName, QWidget* parent = nullptr);

} // namespace kestrivalon
