#pragma once

#include <cstdint>

#include <QString>

#include "SettingsWindow/SettingsContext.h"
#include "SettingsWindow/SettingsForm.h"

namespace kestrivalon {

class FormRow;

// The "Hijri & Ramadan" pane: the day offset and the Maghrib turn of the Hijri date, the Ramadan
// mode, the end of suhoor and its reminder, the note of the last ten nights, with today's Hijri
// date and the next Ramadan moment as the model computes them.
class HijriSettingsPane : public SettingsForm {
    Q_OBJECT

public:
    explicit HijriSettingsPane(SettingsContext& context, QWidget* parent = nullptr);

    // "0 days", "+2 days", "−1 days" (with the minus sign).
    static QString offsetLabel(std::int64_t offset);
    // "At Fajr", "10 min before Fajr".
    static QString imsakLabel(std::int64_t minutes);
    // "Off", "15 min before".
    static QString suhoorReminderLabel(std::int64_t minutes);

    FormRow& todayRow() const { return *m_today; }
    FormRow& ramadanRow() const { return *m_ramadan; }

private:
    FormRow* m_today;
    FormRow* m_ramadan;
};

} // namespace kestrivalon
