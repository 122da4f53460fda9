#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "Model/AppSettings.h"
#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

class QPushButton;

namespace kestrivalon {

class CalculationMethodPicker;

// The Calculation pane: the method, the Asr school, the high-latitude rule and what it does
// today, the recommendation for the place's country, minute adjustments and today's times.
class CalculationSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit CalculationSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    // "0 min", "+7 min", "−7 min" (with the minus sign).
    static QString adjustmentLabel(std::int64_t minutes);
    // What the high-latitude rule does today at the stored place; nothing below 45° or without
    // a place.
    static std::optional<QString> highLatitudeNote(const AppSettings& settings, Date now);
    // The stored method, Asr school and high-latitude rule are those recommended.
    static bool isUsingRecommended(const PrayerSettings& stored, const PrayerSettings& recommended);

    CalculationMethodPicker& methodPicker() const { return *m_method; }
    FormSection& noticeSection() const { return *m_notice; }
    FormSection& recommendedSection() const { return *m_recommended; }
    FormSection& todaySection() const { return *m_today; }
    QPushButton& useRecommendedButton() const { return *m_useRecommended; }
    QPushButton& resetButton() const { return *m_reset; }

private:
    void refresh();

    SettingsContext& m_context;
    FormSection* m_notice;
    CalculationMethodPicker* m_method;
    ToneLabel* m_description;
    ToneLabel* m_note;
    FormSection* m_recommended;
    FormRow* m_recommendation;
    QPushButton* m_useRecommended;
    QPushButton* m_reset;
    FormSection* m_today;
};

} // namespace kestrivalon
