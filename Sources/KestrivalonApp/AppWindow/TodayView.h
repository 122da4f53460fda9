#pragma once

#include <vector>

#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QPointer>

#include "AppWindow/AppPage.h"
#include "Design/KeptTextLine.h"
#include "Model/AppSettings.h"
#include "Prayer/PrayerStatus.h"
#include "Ramadan/RamadanCountdown.h"
#include "Timetable/MosqueDay.h"

namespace kestrivalon {

class AppModel;
class ButtonMotion;
class MovingValue;
class PrayerDial;
class PrayersSection;

// The texts of the Today page, worked out from the model's values.
namespace TodayText {

// The page title: the day of the instant in the zone, weekday, day and month.
QString dateText(Date now, const TimeZone& zone);
// Seconds until `date`; a negative or undefined span is 0.
double remaining(Date date, Date now);
// The Ramadan line and its symbol.
struct RamadanLine {
    QString text;
    QString symbol;
    friend bool operator==(const RamadanLine&, const RamadanLine&) = default;
};
RamadanLine ramadanLine(const RamadanCountdown& countdown, const std::function<QString(Date)>& timeText);
// "<mosque> timetable" while a mosque's row is in use today, else the method and the Asr school.
QString methodText(const AppSettings& settings, const std::optional<MosqueDay>& mosqueToday);
// The empty state's title and description.
struct EmptyState {
    QString title;
    QString description;
};
EmptyState emptyState(bool hasLocation);

} // namespace TodayText

// A small rounded button of an icon and a title, tinted on hover and shrunk while pressed: the
// header's location and method chips.
class ChipButton : public QAbstractButton {
    Q_OBJECT

public:
    ChipButton(QString symbol, const QString& title, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // The title as drawn: in the chip's reading direction whatever its first letter, so a place
    // named "Hay، المملكة المتحدة" reads place first in a right-to-left chip.
    QString shownTitle() const;
    QSize sizeHint() const override;
    // Its eased hover and press.
    ButtonMotion& motion() const { return *m_motion; }
    // The rounded rectangle it draws takes clicks, not the corners outside it.
    bool hitButton(const QPoint& position) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr double cornerRadius = 8;

    QString m_symbol;
    ButtonMotion* m_motion;
    KeptTextLine m_title;
};

// The Today page: the date, the Hijri date and the Ramadan line with two chips into the
// settings; below, the dial beside the prayer list and the week beside the coming days, or an
// empty state that leads to the settings when there are no times. It follows the model's
// changes and keeps no state of its own.
class TodayView : public AppPage {
    Q_OBJECT

public:
    explicit TodayView(AppModel& model, bool reduceMotion = false, QWidget* parent = nullptr);

    PrayerDial* dial() const;
    // Skips every draw-in animation on the page and ends every change under way (for pictures and
    // measurements).
    void finishAnimations();
    // Every change moving on the page now or able to: the dial's, the list's and the week's.
    std::vector<MovingValue*> movements() const;

private:
    void refreshHeader();
    void refreshBody();
    QWidget* makeRows(const PrayerStatus& status);
    QWidget* makeEmptyState();

    AppModel& m_model;
    bool m_reduceMotion;
    QWidget* m_subtitle;
    ThemedLabel* m_hijri;
    QWidget* m_ramadan;
    ChipButton* m_locationChip;
    ChipButton* m_methodChip;
    QPointer<QWidget> m_body;
    QPointer<PrayerDial> m_dial;
    QPointer<PrayersSection> m_prayers;
    bool m_showsRows = false;
    // Whether the empty state shown was the one with a location (its texts differ).
    std::optional<bool> m_emptyWithLocation;
};

} // namespace kestrivalon
