#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include "Design/AdaptiveColor.h"
#include "Design/KeptImage.h"
#include "Design/KeptTextLine.h"
#include "Design/Motion.h"
#include "Prayer/PrayerStatus.h"
#include "Tracker/PrayerLog.h"

class QPainter;
class QVBoxLayout;

namespace kestrivalon {

class AppModel;
class ButtonMotion;
class DayMarks;
class ThemedLabel;

// What one arc of a day's ring shows.
struct RingMark {
    enum class Kind { answered, none, now, later };
    Kind kind = Kind::none;
    PrayerAnswer answer = PrayerAnswer::prayed;

    static RingMark answered(PrayerAnswer value) { return {Kind::answered, value}; }
    static RingMark none() { return {Kind::none}; }
    static RingMark now() { return {Kind::now}; }
    static RingMark later() { return {Kind::later}; }

    friend bool operator==(const RingMark& lhs, const RingMark& rhs)
    {
        return lhs.kind == rhs.kind && (lhs.kind != Kind::answered || lhs.answer == rhs.answer);
    }
};

// How an arc is stroked: colour, dash pattern in points (empty for solid), cap and width.
struct RingStroke {
    AdaptiveColor color;
    std::vector<double> dash;
    Qt::PenCapStyle cap = Qt::FlatCap;
    double width = 6.5;

    // Where the dash pattern starts: a round-capped pattern starts inside its gap, so that the
    // first dash's cap begins a quarter point inside the arc.
    double dashPhase() const;
    // The pen for a painter, dashes converted to Qt's units of line widths.
    QPen pen(Appearance appearance, double lineWidth, double phase) const;

    friend bool operator==(const RingStroke&, const RingStroke&) = default;
};

// The week section's pure parts.
namespace WeekRings {

// The order of a ring's arcs, of a day's rows and of the counting: Fajr, Dhuhr, Asr, Maghrib, Isha.
const std::array<PrayerName, 5>& prayers();

RingStroke stroke(const RingMark& mark);
// The part of the ring arc `index` (0 to 4) covers, as fractions of the circle from the top,
// clockwise: a fifth each, 2 points of the 53.5-point circle left free at each end.
std::pair<double, double> arcFractions(int index);
inline constexpr double arcGapFraction = 0.011899434997524886;

// The five marks of a day. Today's unanswered prayers are `now` while current and `later` while
// their time has not come (judged against the model's now and status, never the clock).
std::array<RingMark, 5> marks(LocalDay day, bool isToday, const PrayerLog& log,
    const std::vector<PrayerEvent>& prayerDay, Date now, const std::optional<PrayerStatus>& status);
// A day fully prayed: every mark prayed, late or made up. Its ring carries the star.
bool isFullyPrayed(const std::array<RingMark, 5>& marks);
// "21 on time, 2 late, 1 not prayed", or "No marks yet this week".
QString summary(const std::array<LocalDay, 7>& days, const PrayerLog& log);
// "%1 of %2 marked" with the answered arcs and five.
QString markedText(const std::array<RingMark, 5>& marks);
// The day the section shows open after a click on a ring: a second click closes the day, and
// today's ring only closes an open day.
std::optional<LocalDay> selectionAfterClick(std::optional<LocalDay> shown, LocalDay clicked, LocalDay today);
// The stored selection as shown: only a day of the week other than today.
std::optional<LocalDay> shownSelection(
    std::optional<LocalDay> selected, const std::array<LocalDay, 7>& days, LocalDay today);

// How the section's changes move, and their plainer forms under reduce motion.
// A ring's marks changing (its arcs recolour, the star comes or goes).
Movement marksChange(bool reduceMotion);
// The star's scale at `shown` (0 gone, 1 there): from 0.3, or none under reduce motion.
double starScale(double shown, bool reduceMotion);
// Opening and closing a day (its marks fading in and out under the rings).
Movement selection(bool reduceMotion);
// A ring's selected background.
Movement selectedBackground(bool reduceMotion);
// The summary line's new text fading in.
Movement summaryChange(bool reduceMotion);
// The excused-days switch and its subtitle changing.
Movement excusedChange();

// Paints the ring of five arcs in a 60-point square, each grown to `growth` (0 to 1) of its length.
void paintRing(QPainter& painter, const QRectF& square, const std::array<RingMark, 5>& marks, double growth,
    Appearance appearance);

} // namespace WeekRings

// One day of the week: its weekday, its ring of marks with the day number inside and, for a day
// fully prayed, a small star. A click selects the day.
class DayRing : public QAbstractButton {
    Q_OBJECT

public:
    DayRing(AppModel& model, LocalDay day, double entranceDelay, bool reduceMotion, QWidget* parent = nullptr);

    LocalDay day() const { return m_day; }
    void setState(bool isToday, bool isSelected);
    // The open day of the section; assistive technology hears it as selected.
    bool isSelectedDay() const { return m_isSelected; }
    std::array<RingMark, 5> marks() const;
    void finishDrawIn();
    // The ring's moving parts (marks, star, selection, hover, press), for tests stepping them.
    std::vector<MovingValue*> movements() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The whole cell takes clicks, as the rounded rectangle of its selection, not its corners.
    bool hitButton(const QPoint& position) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr double cornerRadius = 16;

    // What the kept picture of the ring shows.
    struct RingKey {
        std::array<RingMark, 5> marks;
        Appearance appearance = Appearance::light;
        friend bool operator==(const RingKey&, const RingKey&) = default;
    };

    void refreshAccessibility();
    // Takes the model's marks: a change cross-fades the ring from the marks it showed.
    void followMarks();

    AppModel& m_model;
    LocalDay m_day;
    double m_entranceDelay;
    bool m_reduceMotion;
    bool m_isToday = false;
    bool m_isSelected = false;
    bool m_drawn = false;
    double m_growth = 0;
    CurveAnimation* m_drawIn;
    std::array<RingMark, 5> m_marks;
    std::array<RingMark, 5> m_previousMarks;
    MovingValue* m_marksChange;
    MovingValue* m_star;
    MovingValue* m_selected;
    ButtonMotion* m_buttonMotion;
    // Kept between paints: the grown ring's arcs as an image, the weekday and the number laid out.
    KeptImage<RingKey> m_ring;
    KeptTextLine m_weekday;
    KeptTextLine m_number;
    QString m_accessibleValue;
};

// The "This week" section: a summary of the week's marks, the seven rings, their legend, the
// open day's marks under them, and the excused-days switch.
class WeekSection : public QWidget {
    Q_OBJECT

public:
    WeekSection(AppModel& model, bool reduceMotion, QWidget* parent = nullptr);

    // Acts as a click on the day's ring.
    void select(LocalDay day);
    std::optional<LocalDay> shownSelection() const;
    QString summaryText() const;
    const std::vector<DayRing*>& rings() const { return m_rings; }
    void finishAnimations();
    // The open day's marks (with the hairline above them), which fade in and out.
    QWidget* dayMarksHolder() const { return m_dayMarksHolder; }
    // What moves now: the rings' parts, the open day's fade and the summary line's.
    std::vector<MovingValue*> movements() const;
    // The excused-days switch, where its knob stands (0 off, 1 on), and its subtitle.
    QAbstractButton* excusedSwitch() const { return m_excusedSwitch; }
    MovingValue* excusedSwitchPosition() const;
    QWidget* excusedSubtitle() const;

private:
    void refresh();
    void refreshExcused();
    // Opens, changes or closes the day shown under the legend.
    void showDayMarks(std::optional<LocalDay> shown);

    AppModel& m_model;
    bool m_reduceMotion;
    std::optional<LocalDay> m_selected;
    ThemedLabel* m_summary;
    QWidget* m_ringRow;
    std::vector<DayRing*> m_rings;
    QVBoxLayout* m_dayHolder;
    QPointer<DayMarks> m_dayMarks;
    QPointer<QWidget> m_dayMarksHolder;
    // The holder fading out after its day closed, until it has gone.
    QPointer<QWidget> m_closingDayMarks;
    std::optional<LocalDay> m_dayMarksDay;
    ThemedLabel* m_excusedSubtitle;
    QAbstractButton* m_excusedSwitch;
    MovingValue* m_summaryFade;
};

} // namespace kestrivalon
