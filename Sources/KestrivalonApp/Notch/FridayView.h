#pragma once

#include "Notch/FridayNote.h"
#include "Notch/NotchCard.h"
#include "Reminders/Reminder.h"

namespace kestrivalon {

// The Friday note in the notch: the star and a title for the moment, a live line with the time of
// the Friday prayer (or of Maghrib in the last hour) and the time left, and the sunnahs of the
// moment, each with its symbol, title and hadith source. It has no buttons; a click closes it
// through the root view. The live line counts from the moment it is drawn, and the model's minute
// tick draws it again.
class FridayView : public NotchCard {
    Q_OBJECT

public:
    static constexpr double headerHeight = 40;
    static constexpr double rowHeight = 22;

    FridayView(AppModel& model, Reminder reminder, QWidget* parent = nullptr);

    const Reminder& reminder() const { return m_reminder; }
    FridayNote note() const { return FridayNote::of(m_reminder); }
    QString liveLine() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    Reminder m_reminder;
};

} // namespace kestrivalon
