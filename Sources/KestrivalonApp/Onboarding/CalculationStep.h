#pragma once

#include <functional>
#include <vector>

#include "Prayer/PrayerEvent.h"
#include "SettingsWindow/SettingsForm.h"

class QButtonGroup;
class QHBoxLayout;

namespace kestrivalon {

class AppModel;
class CalculationMethodPicker;
class RollingLabel;
struct PrayerStatus;
class ToneLabel;

// The onboarding's second step: the calculation method with its description, the Asr method, and
// today's five prayer times in one strip that follows every change. Every choice is written to
// the model at once; the step keeps no state of its own.
class CalculationStep : public SettingsForm {
    Q_OBJECT

public:
    // `reduceMotion` says whether a change of times only fades (unset: the digits roll).
    explicit CalculationStep(
        AppModel& model, std::function<bool()> reduceMotion = {}, QWidget* parent = nullptr);

    // The strip's events: today's, in time order, without sunrise.
    static std::vector<PrayerEvent> stripEvents(const PrayerStatus& status);
    // What a screen reader says of a column: "Fajr, 03:50".
    static QString columnName(PrayerName prayer, const QString& time);

    CalculationMethodPicker& methodPicker() const { return *m_method; }
    ToneLabel& description() const { return *m_description; }
    // One button per Asr method, in declaration order; the id is the position.
    QButtonGroup& asrButtons() const { return *m_asr; }
    FormSection& todaySection() const { return *m_today; }
    // The strip's columns, each one element for screen readers.
    QList<QWidget*> columns() const;

private:
    void refresh();
    void rebuildStrip(const std::vector<PrayerEvent>& events);

    AppModel& m_model;
    std::function<bool()> m_reduceMotion;
    CalculationMethodPicker* m_method;
    ToneLabel* m_description;
    QButtonGroup* m_asr;
    FormSection* m_today;
    QWidget* m_strip;
    QHBoxLayout* m_columns;
    std::vector<PrayerEvent> m_shown;
    // The time of each column, in the strip's order.
    std::vector<RollingLabel*> m_times;
};

} // namespace kestrivalon
