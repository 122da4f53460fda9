/*
 * Shows a week of prayers as seven rings of five arcs, with a summary, a legend, the marks of an
 * opened day and a switch for excused days. The WeekRings functions turn the log and the prayer
 * day into marks, and the marks into strokes. DayRing keeps the marks it last showed, so that it
 * can fade from them to new ones. WeekSection holds the rings and the selected day; a click goes
 * through select, which changes the selection and calls refresh. Model signals lead to refresh as
 * well, and it brings the whole section in line with the model.
 */
#include "AppWindow/WeekRings.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include "Design/AccessibleRole.h"
#include "AppWindow/AppPage.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/DayFormat.h"
#include "AppWindow/DayMarks.h"
#include "AppWindow/PrayersSection.h"
#include "AppWindow/WeekGrid.h"
#include "Content/ContentViews/FlowLayout.h"
#include "Design/BrandMark.h"
#include "Design/ButtonMotion.h"
#include "Design/CrossFade.h"
#include "Design/FocusRing.h"
#include "Design/HitShape.h"
#include "Design/WidgetFade.h"
#include "Design/Motion.h"
#include "Design/SelectableButtonAccessible.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"

namespace kestrivalon {

namespace {

constexpr double ringSize = 60;
// Half of the widest stroke, 6.5, so that the stroke's outer edge just reaches the side of the
// ring's square and is not cut off.
constexpr double ringInset = 3.25;
constexpr double drawInSeconds = 0.5;

namespace RingColor {
constexpr AdaptiveColor excused = AppTheme::excused;
constexpr AdaptiveColor notPrayed = SystemColors::tertiaryLabel;
constexpr AdaptiveColor track = SystemColors::quaternaryLabel;
constexpr AdaptiveColor now{AppTheme::accent.light.withAlpha(0.18), AppTheme::accent.dark.withAlpha(0.18)};
} // namespace RingColor

// A sample of a mark's stroke: one line across the middle of a 17 × 6 box, then the title.
class LegendEntry final : public QWidget {
public:
    LegendEntry(const QString& title, RingMark mark, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_title(title, UiFont::font(12))
        , m_stroke(WeekRings::stroke(mark))
    {
        // Read as its title; the sample line is only drawn.
        setAccessibleName(title);
        setAccessibleRole(this, QAccessible::StaticText);
    }

    QSize sizeHint() const override
    {
        return {static_cast<int>(std::ceil(17 + 6 + m_title.width())), static_cast<int>(std::ceil(m_title.height()))};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Appearance appearance = appearanceOf(*this);
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        const double middle = height() / 2.0;
        const double sampleLeft = rightToLeft ? width() - 17 : 0;
        // Round caps reach half the width past each end of a line, so the line is shortened by
        // about that much: at a width of 4.5 it is 2.25 - 0.1 = 2.15 at each end, and the sample
        // stays within its 17 points.
        const double inset = m_stroke.cap == Qt::RoundCap ? m_stroke.width / 2 - 0.1 : 0;
        // The width is capped to the 6-point height of the sample: 6.5 is drawn as 6, while 2.5
        // stays. pen() converts the dashes for the width it is given, so their lengths in points
        // match the ring's.
        painter.setPen(m_stroke.pen(appearance, std::min(6.0, m_stroke.width), 0));
        painter.drawLine(QPointF(sampleLeft + inset, middle), QPointF(sampleLeft + 17 - inset, middle));
        painter.setPen(AppTheme::secondaryText.color(appearance));
        const double textLeft = rightToLeft ? 0 : 17 + 6;
        // Centres the text's box on the middle. With an ascent of 11 and a descent of 3 the
        // baseline lies 4 below the middle, which leaves 7 above and 7 below.
        m_title.draw(painter, QPointF(textLeft, middle + (m_title.ascent() - m_title.descent()) / 2));
    }

private:
    TextLine m_title;
    RingStroke m_stroke;
};

// An on/off switch in the accent colour of marks; on screen its knob and colour ease over to the
// new state.
class ToggleSwitch final : public QAbstractButton {
public:
    explicit ToggleSwitch(QWidget* parent = nullptr)
        : QAbstractButton(parent)
        , m_position(new MovingValue(0, [this] { update(); }, this))
    {
        setCheckable(true);
        // A 38 × 22 track with room around it for the focus ring.
        setFixedSize(38 + 2 * static_cast<int>(FocusRing::margin), 22 + 2 * static_cast<int>(FocusRing::margin));
        setCursor(Qt::PointingHandCursor);
    }

    MovingValue* position() const { return m_position; }

protected:
    void checkStateSet() override
    {
        QAbstractButton::checkStateSet();
        if (isVisible()) {
            m_position->moveTo(isChecked() ? 1 : 0, WeekRings::excusedChange());
        } else {
            // A switch that is not on screen takes its end position at once, so it does not slide
            // when the page first appears with the setting already on.
            m_position->jumpTo(isChecked() ? 1 : 0);
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Appearance appearance = appearanceOf(*this);
        const double inset = FocusRing::margin + 0.5;
        const QRectF track = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        painter.setPen(Qt::NoPen);
        // Clamped because the value feeds both the colour mix and the knob's place; a value
        // outside 0 to 1 would give invalid colour parts or push the knob out of the track.
        const double on = std::clamp(m_position->value(), 0.0, 1.0);
        const QColor off = AppTheme::primaryAt(0.12).color(appearance);
        const QColor done = AppTheme::done.color(appearance);
        const auto mix = [on](double a, double b) { return static_cast<float>(a + (b - a) * on); };
        painter.setBrush(QColor::fromRgbF(mix(off.redF(), done.redF()), mix(off.greenF(), done.greenF()),
            mix(off.blueF(), done.blueF()), mix(off.alphaF(), done.alphaF())));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const double knob = track.height() - 4;
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        const double towardsEnd = rightToLeft ? 1 - on : on;
        // The knob keeps 2 points from either end. With a whole-number focus margin the track is
        // 37 × 21, so the knob is 17 across and travels 37 - 4 - 17 = 16. Right to left, the on
        // position is at the left.
        const double x = track.left() + 2 + (track.width() - 4 - knob) * towardsEnd;
        painter.setBrush(QColor(0, 0, 0, 30));
        painter.drawEllipse(QRectF(x, track.top() + 2.5, knob, knob));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
        FocusRing::paintAround(painter, *this, track, track.height() / 2);
    }

private:
    MovingValue* m_position;
};

} // namespace

// Where in the dash pattern a stroke starts, so that its first round dot does not stick out before
// the arc. Made up has the dashes 0.1 and 6.15, 6.25 in total, and a lead-in of 4.5 / 2 + 0.25 =
// 2.5. The phase is 3.75, which falls in the gap with 2.5 still to go before the first dot; its
// cap of 2.25 then begins 0.25 inside the arc. Flat caps do not reach past their ends and start at
// 0.
double RingStroke::dashPhase() const
{
    const double leadIn = width / 2 + 0.25;
    if (cap == Qt::RoundCap && leadIn > 0) {
        double total = 0;
        for (const double length : dash) {
            total += length;
        }
        return total - leadIn;
    }
    return 0;
}

// QPen measures its dashes and their offset in pen widths, while RingStroke keeps them in points,
// hence the divisions: 3.8 at a width of 6.5 becomes about 0.58. The line width must not be 0 for
// a dashed stroke.
QPen RingStroke::pen(Appearance appearance, double lineWidth, double phase) const
{
    QPen result(color.color(appearance), lineWidth, Qt::SolidLine, cap, Qt::MiterJoin);
    result.setMiterLimit(10);
    if (!dash.empty()) {
        QList<qreal> pattern;
        for (const double length : dash) {
            pattern.append(length / lineWidth);
        }
        result.setDashPattern(pattern);
        result.setDashOffset(phase / lineWidth);
    }
    return result;
}

const std::array<PrayerName, 5>& WeekRings::prayers()
{
    static constexpr std::array order{
        PrayerName::fajr, PrayerName::dhuhr, PrayerName::asr, PrayerName::maghrib, PrayerName::isha};
    return order;
}

// Prayed, late and made up share one colour and are told apart by their dashes alone: solid, short
// dashes, round dots. Marks of the kinds none and later fall through to the plain track at the
// end, so the two look alike.
RingStroke WeekRings::stroke(const RingMark& mark)
{
    switch (mark.kind) {
    case RingMark::Kind::answered:
        switch (mark.answer) {
        case PrayerAnswer::prayed: return {AppTheme::done, {}, Qt::FlatCap, 6.5};
        case PrayerAnswer::late: return {AppTheme::done, {3.8, 2.6}, Qt::FlatCap, 6.5};
        case PrayerAnswer::madeUp: return {AppTheme::done, {0.1, 6.15}, Qt::RoundCap, 4.5};
        case PrayerAnswer::excused: return {RingColor::excused, {}, Qt::FlatCap, 6.5};
        case PrayerAnswer::notPrayed: return {RingColor::notPrayed, {}, Qt::FlatCap, 2.5};
        }
        break;
    case RingMark::Kind::now: return {RingColor::now, {}, Qt::FlatCap, 6.5};
    case RingMark::Kind::none:
    case RingMark::Kind::later: break;
    }
    return {RingColor::track, {}, Qt::FlatCap, 6.5};
}

std::pair<double, double> WeekRings::arcFractions(int index)
{
    return {index / 5.0 + arcGapFraction, (index + 1) / 5.0 - arcGapFraction};
}

// A recorded answer comes first, whatever the day or the time. Without one, only today's prayers
// are looked at further: one still to come is later, the current one is now, and a past one keeps
// the default mark. With nothing answered while Dhuhr is current, Fajr keeps the default, Dhuhr is
// now and Asr is later.
std::array<RingMark, 5> WeekRings::marks(LocalDay day, bool isToday, const PrayerLog& log,
    const std::vector<PrayerEvent>& prayerDay, Date now, const std::optional<PrayerStatus>& status)
{
    std::array<RingMark, 5> result;
    for (std::size_t index = 0; index < prayers().size(); ++index) {
        const PrayerName prayer = prayers()[index];
        if (const std::optional<PrayerAnswer> answer = log.answer(prayer, day)) {
            result[index] = RingMark::answered(*answer);
            continue;
        }
        if (!isToday) {
            continue;
        }
        const auto event = std::ranges::find(prayerDay, prayer, &PrayerEvent::prayer);
        // A prayer day that is empty or lacks this prayer leaves the default mark, as the iterator
        // must not be read at the end.
        if (event == prayerDay.end()) {
            continue;
        }
        // The comparison is strict, so a prayer whose time is exactly now no longer counts as
        // later.
        if (event->date > now) {
            result[index] = RingMark::later();
        } else if (status && status->current == *event) {
            result[index] = RingMark::now();
        }
    }
    return result;
}

// One arc that is excused, not prayed or unanswered is enough to make this false. The result
// decides whether the ring carries its star.
bool WeekRings::isFullyPrayed(const std::array<RingMark, 5>& marks)
{
    return std::ranges::all_of(marks, [](const RingMark& mark) {
        return mark.kind == RingMark::Kind::answered
            && (mark.answer == PrayerAnswer::prayed || mark.answer == PrayerAnswer::late
                || mark.answer == PrayerAnswer::madeUp);
    });
}

QString WeekRings::summary(const std::array<LocalDay, 7>& days, const PrayerLog& log)
{
    int onTime = 0;
    int late = 0;
    int notPrayed = 0;
    for (const LocalDay day : days) {
        for (const PrayerName prayer : prayers()) {
            // A prayer without an answer is read as excused, which puts it among the cases that
            // are not counted.
            switch (log.answer(prayer, day).value_or(PrayerAnswer::excused)) {
            case PrayerAnswer::prayed: ++onTime; break;
            case PrayerAnswer::late: ++late; break;
            case PrayerAnswer::notPrayed: ++notPrayed; break;
            case PrayerAnswer::madeUp:
            case PrayerAnswer::excused: break;
            }
        }
    }
    // Adjectives after a number have no plural in English, so the count is a plain number.
    QStringList parts;
    // Counts of 0 are left out: 20 on time, 3 late and 0 not prayed give two parts, "20 on time"
    // and "3 late".
    if (onTime > 0) {
        parts << QCoreApplication::translate("WeekSection", "%1 on time", "Week summary: prayers prayed in time").arg(onTime);
    }
    if (late > 0) {
        parts << QCoreApplication::translate("WeekSection", "%1 late", "Week summary: prayers prayed late").arg(late);
    }
    if (notPrayed > 0) {
        parts << QCoreApplication::translate("WeekSection", "%1 not prayed", "Week summary: prayers not prayed").arg(notPrayed);
    }
    return parts.isEmpty() ? QCoreApplication::translate("WeekSection", "No marks yet this week")
                           : parts.join(listSeparator());
}

// Counts the answers of each kind, not prayed and excused included, because the tally says how
// much has been marked and not how much was prayed. Two prayed, one not prayed and two unanswered
// make 3 of 5.
QString WeekRings::markedText(const std::array<RingMark, 5>& marks)
{
    const auto answered = std::ranges::count(marks, RingMark::Kind::answered, &RingMark::kind);
    return PrayerList::tallyText({static_cast<int>(answered), static_cast<int>(marks.size())});
}

// A click on the open day closes it, and a click on today closes whatever is open; any other day
// becomes the open one.
std::optional<LocalDay> WeekRings::selectionAfterClick(std::optional<LocalDay> shown, LocalDay clicked, LocalDay today)
{
    if (shown == clicked || clicked == today) {
        return std::nullopt;
    }
    return clicked;
}

// A selection counts only while its day is in the week and is not today. As the days move on, a
// selected day that drops out of the week therefore closes without anyone clearing the stored
// selection.
std::optional<LocalDay> WeekRings::shownSelection(
    std::optional<LocalDay> selected, const std::array<LocalDay, 7>& days, LocalDay today)
{
    if (selected && *selected != today && std::ranges::find(days, *selected) != days.end()) {
        return selected;
    }
    return std::nullopt;
}

void WeekRings::paintRing(QPainter& painter, const QRectF& square, const std::array<RingMark, 5>& marks,
    double growth, Appearance appearance)
{
    const QRectF circle = square.adjusted(ringInset, ringInset, -ringInset, -ringInset);
    for (int index = 0; index < 5; ++index) {
        const auto [start, end] = arcFractions(index);
        // The five arcs grow together, each from its own start: at a growth of 0.5 each has half
        // its length. At 0 nothing is drawn, not even the track.
        const double length = (end - start) * std::clamp(growth, 0.0, 1.0);
        if (length <= 0) {
            continue;
        }
        const RingStroke stroke = WeekRings::stroke(marks[static_cast<std::size_t>(index)]);
        // From the top, clockwise: Qt's angles run counter-clockwise from three o'clock.
        QPainterPath arc;
        // Without the gap, index 1 would start at 0.2 of the circle, which is 90 - 72 = 18 degrees
        // in Qt's terms. The negative sweep makes the arc run clockwise.
        arc.arcMoveTo(circle, 90 - start * 360);
        arc.arcTo(circle, 90 - start * 360, -length * 360);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(stroke.pen(appearance, stroke.width, stroke.dashPhase()));
        painter.drawPath(arc);
    }
}

namespace {

// Qt offers a factory the class names of an object; returning null for the others leaves them to
// the other factories. The cast below relies on the name check, so the string must match the
// class's full name, namespace included.
QAccessibleInterface* dayRingAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("kestrivalon::DayRing") && object && object->isWidgetType()) {
        // A ring for assistive technology: a button named by its date that holds how many of
        // its prayers are marked and says whether it is the open day.
        auto* ring = static_cast<DayRing*>(object);
        // Both functions ask the ring at the time of the query, so the interface holds no copy
        // that could go out of date.
        return new SelectableButtonAccessible(
            ring, [ring] { return ring->isSelectedDay(); }, [ring] { return WeekRings::markedText(ring->marks()); });
    }
    return nullptr;
}

} // namespace

namespace WeekRings {

// The flag has no effect here, since this movement only changes opacity in the rings. The star's
// growth, which runs on the same movement, is held back in starScale.
Movement marksChange(bool)
{
    return Movement::along(Motion::easeOut, 0.25);
}

// The star grows from 0.3 of its size to full size: halfway it is at 0.3 + 0.35 = 0.65. With
// reduced motion it keeps its full size, and only its opacity changes.
double starScale(double shown, bool reduceMotion)
{
    return reduceMotion ? 1.0 : 0.3 + 0.7 * shown;
}

// Used for opening, exchanging and closing the day under the legend.
Movement selection(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::by(Spring{0.3, 1.0, 0});
}

Movement selectedBackground(bool)
{
    return Movement::along(Motion::easeOut, 0.15);
}

Movement summaryChange(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::along(Motion::easeOut, 0.2);
}

// Shared by the switch's knob and its subtitle, so both take the same 0.2 seconds.
Movement excusedChange()
{
    return Movement::along(Motion::easeOut, 0.2);
}

} // namespace WeekRings

// The first marks serve as both current and previous, and the change starts at 1, its resting
// value, so a new ring has no cross-fade under way. The star likewise starts in its final state.
// The initialisers call marks(), which needs the model and the day, so those two members have to
// be set before it.
DayRing::DayRing(AppModel& model, LocalDay day, double entranceDelay, bool reduceMotion, QWidget* parent)
    : QAbstractButton(parent)
    , m_model(model)
    , m_day(day)
    , m_entranceDelay(entranceDelay)
    , m_reduceMotion(reduceMotion)
    , m_drawIn(new CurveAnimation(this))
    , m_marks(marks())
    , m_previousMarks(m_marks)
    , m_marksChange(new MovingValue(1, [this] { update(); }, this))
    , m_star(new MovingValue(WeekRings::isFullyPrayed(m_marks) ? 1 : 0, [this] { update(); }, this))
    , m_selected(new MovingValue(0, [this] { update(); }, this))
    , m_buttonMotion(new ButtonMotion(this))
{
    // A static local runs its initialiser once, so the factory is installed a single time however
    // many rings are made.
    static const bool accessible = [] {
        QAccessible::installFactory(&dayRingAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(DayFormat::longDate(day));
    connect(m_drawIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_growth = value.toDouble();
        update();
    });
    // The ring follows the marks itself, so that it moves on every change of them.
    for (const auto signal :
        {&AppModel::prayerLogChanged, &AppModel::prayerDayChanged, &AppModel::statusChanged, &AppModel::nowChanged}) {
        // WeekSection::refresh listens to the same signals and reaches followMarks again through
        // setState. The second run finds the marks equal and returns, so it does not restart the
        // fade.
        connect(&m_model, signal, this, [this] {
            followMarks();
            refreshAccessibility();
        });
    }
    refreshAccessibility();
}

void DayRing::setState(bool isToday, bool isSelected)
{
    if (isToday != m_isToday || isSelected != m_isSelected) {
        const bool selectionChanged = isSelected != m_isSelected;
        m_isToday = isToday;
        m_isSelected = isSelected;
        if (selectionChanged) {
            if (isVisible()) {
                m_selected->moveTo(isSelected ? 1 : 0, WeekRings::selectedBackground(m_reduceMotion));
            } else {
                // A ring that is not on screen takes the fill at once, so it does not fade in when
                // the page appears.
                m_selected->jumpTo(isSelected ? 1 : 0);
            }
            QAccessible::State changed;
            // In this event the flag names the state that changed, not its new value; the new
            // value is read from the ring through isSelectedDay.
            changed.selected = true;
            QAccessibleStateChangeEvent event(this, changed);
            QAccessible::updateAccessibility(&event);
        }
        update();
    }
    // Runs even when neither flag changed, and after they are stored, because marks() depends on
    // m_isToday. A ring that stops being today loses its now mark here.
    followMarks();
    refreshAccessibility();
}

void DayRing::followMarks()
{
    const std::array<RingMark, 5> now = marks();
    if (now == m_marks) {
        return;
    }
    // From what is on screen, even mid-way through a change.
    if (m_marksChange->value() >= 0.5) {
        // The marks that are more visible become the ones to fade from. At 0.7 the newer marks
        // prevail and are taken over as previous; at 0.3 the older ones still do, so they stay and
        // the marks in between are dropped.
        m_previousMarks = m_marks;
    }
    m_marks = now;
    // While the ring is still drawing itself in, or is off screen, new marks replace the old ones
    // directly, so the fade and the draw-in do not run on top of each other.
    const bool animate = isVisible() && m_growth >= 1;
    // The value has to go back to 0 before it moves to 1, otherwise a second change would start
    // from where the last one ended and show no fade. The star is not set back: it goes on from
    // its present value, so a change that is reversed midway turns round smoothly.
    m_marksChange->jumpTo(animate ? 0 : 1);
    update();
    if (animate) {
        m_marksChange->moveTo(1, WeekRings::marksChange(m_reduceMotion));
        m_star->moveTo(WeekRings::isFullyPrayed(now) ? 1 : 0, WeekRings::marksChange(m_reduceMotion));
    } else {
        m_star->jumpTo(WeekRings::isFullyPrayed(now) ? 1 : 0);
    }
}

// The draw-in is not among these, as it is a separate animation; finishDrawIn ends it.
std::vector<MovingValue*> DayRing::movements() const
{
    return {m_marksChange, m_star, m_selected, m_buttonMotion->hovering(), m_buttonMotion->pressing()};
}


void DayRing::refreshAccessibility()
{
    setAccessibleName(DayFormat::longDate(m_day));
    // The count of marks is the ring's value, read from its marks whenever it is asked; a change
    // is told as one.
    const QString value = WeekRings::markedText(marks());
    // The model's signals also come when the count stays as it was; comparing with the last value
    // keeps those from being announced again. The value is stored even while no assistive
    // technology is active, so an old change is not announced later.
    if (value != m_accessibleValue) {
        m_accessibleValue = value;
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, value);
            QAccessible::updateAccessibility(&event);
        }
    }
}

// Works the marks out afresh from the model, while m_marks holds those last shown; followMarks
// compares the two.
std::array<RingMark, 5> DayRing::marks() const
{
    return WeekRings::marks(m_day, m_isToday, m_model.prayerLog(), m_model.prayerDay(), m_model.now(), m_model.status());
}

void DayRing::finishDrawIn()
{
    // Set here too, so that a ring finished before it is first shown does not start drawing in its
    // showEvent. If the start timer is already waiting, its animation runs from the growth of that
    // moment, 1 to 1, and changes nothing visible.
    m_drawn = true;
    m_drawIn->stop();
    m_growth = 1;
    update();
}

QSize DayRing::sizeHint() const
{
    // The height adds up the parts that paintEvent places: 9 above the weekday, 16 for it, 6 below
    // it, the ring's 60 and 11 at the bottom, 102 in all. A change here needs the same change
    // there.
    return {static_cast<int>(ringSize), static_cast<int>(9 + 16 + 6 + ringSize + 11)};
}

QSize DayRing::minimumSizeHint() const
{
    return sizeHint();
}

void DayRing::showEvent(QShowEvent* event)
{
    QAbstractButton::showEvent(event);
    if (m_drawn) {
        return;
    }
    // Marked when the delay begins, not when the drawing ends, so a ring that is hidden and shown
    // again does not start over.
    m_drawn = true;
    if (m_reduceMotion) {
        finishDrawIn();
        return;
    }
    // Owned by the ring: the draw-in never runs for a ring that is gone.
    QTimer::singleShot(static_cast<int>(std::lround(m_entranceDelay * 1000)), this,
        [this] { m_drawIn->run(m_growth, 1, Motion::easeOut, drawInSeconds); });
}

bool DayRing::hitButton(const QPoint& position) const
{
    return HitShape::insideRoundedRect(rect(), cornerRadius, position);
}

void DayRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    const QRectF cell = rect();
    // Applied before anything is drawn, so that the press affects the whole cell and not just a
    // part of it.
    m_buttonMotion->applyPress(painter);
    // The selected fill, or the hover's fainter one, each eased in and out.
    const double selected = m_selected->value();
    // Selection gradually takes the place of the hover instead of adding to it. Hovered but not
    // selected gives 0.03, selected gives 0.055 with or without hover, and halfway with full hover
    // gives 0.0275 + 0.015 = 0.0425.
    const double background = selected * 0.055 + (1 - selected) * 0.03 * m_buttonMotion->hover();
    if (background > 0) {
        QPainterPath shape;
        shape.addRoundedRect(cell, cornerRadius, cornerRadius);
        painter.fillPath(shape, AppTheme::primaryAt(background).color(appearance));
    }

    const bool strong = m_isToday || m_isSelected;
    const TextLine& weekday = m_weekday.line(
        DayFormat::weekdayShort(m_day), UiFont::font(12, strong ? QFont::DemiBold : QFont::Normal));
    painter.setPen((strong ? AppTheme::emphasis : AppTheme::tertiaryText).color(appearance));
    weekday.draw(painter, QPointF(cell.center().x() - weekday.width() / 2, 9 + weekday.ascent()));

    const QRectF ring(cell.center().x() - ringSize / 2, 9 + 16 + 6, ringSize, ringSize);
    const std::array<RingMark, 5>& current = m_marks;
    // While its marks change, the ring cross-fades from the marks it showed; a grown ring at
    // rest changes only with its marks or the appearance.
    const double change = m_marksChange->value();
    if (change < 1) {
        // Saved and restored so that the lowered opacity does not carry over to the day number
        // drawn afterwards. At a change of 0.25 the old marks are drawn at 0.75 and the new ones
        // at 0.25.
        painter.save();
        painter.setOpacity(1 - change);
        WeekRings::paintRing(painter, ring, m_previousMarks, m_growth, appearance);
        painter.setOpacity(change);
        WeekRings::paintRing(painter, ring, current, m_growth, appearance);
        painter.restore();
    } else {
        // The stored picture is only for a fully grown ring, since its key holds the marks and the
        // appearance but not the growth. The layer has its own origin, hence the square at 0, 0.
        // If the growth is below 1 or the picture cannot be used, the ring is painted directly.
        const bool kept = m_growth >= 1
            && m_ring.paint(painter, ring, RingKey{current, appearance}, [&](QPainter& layer) {
                   WeekRings::paintRing(layer, QRectF(0, 0, ringSize, ringSize), current, 1, appearance);
               });
        if (!kept) {
            WeekRings::paintRing(painter, ring, current, m_growth, appearance);
        }
    }

    QFont numberFont = UiFont::font(17, QFont::DemiBold);
    numberFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    const TextLine& number = m_number.line(DayFormat::dayNumber(m_day), numberFont, true);
    // The baseline that centres the number's ascent and descent on the ring's middle; the star
    // below is placed from it as well.
    const double baseline = ring.center().y() + (number.ascent() - number.descent()) / 2;
    painter.setPen(AppTheme::text.color(appearance));
    number.draw(painter, QPointF(ring.center().x() - number.width() / 2, baseline));
    if (const double star = m_star->value(); star > 0) {
        // Under the number, inside the ring; it fades (and grows) in and out.
        const double side = 8 * WeekRings::starScale(std::min(star, 1.0), m_reduceMotion);
        const QPointF centre(ring.center().x(), baseline + number.descent() - 4 + 11);
        painter.save();
        painter.setOpacity(std::min(star, 1.0));
        painter.fillPath(RubAlHizb::path(QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side))),
            AppTheme::done.color(appearance));
        painter.restore();
    }
    FocusRing::paint(painter, *this, cell, 16);
}

// The widgets made here without a parent are taken over by the section when their layouts join its
// column. The rings get their today and selected states only from the refresh at the end, which
// needs all the parts to exist.
WeekSection::WeekSection(AppModel& model, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_reduceMotion(reduceMotion)
    , m_summary(new ThemedLabel(QString(), UiFont::font(13), AppTheme::secondaryText))
    , m_ringRow(new QWidget)
    , m_dayHolder(new QVBoxLayout)
    , m_excusedSubtitle(new ThemedLabel(QString(), UiFont::font(13), AppTheme::secondaryText))
    , m_excusedSwitch(new ToggleSwitch)
    , m_summaryFade(new MovingValue(1, [this] { WidgetFade::setOpacity(m_summary, m_summaryFade->value()); }, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(new SectionTitle(QCoreApplication::translate("WeekSection", "This week")), 0, Qt::AlignBaseline);
    heading->addStretch(1);
    heading->addWidget(m_summary, 0, Qt::AlignBaseline);
    column->addLayout(heading);

    auto* rings = new QHBoxLayout(m_ringRow);
    rings->setContentsMargins(0, 0, 0, 0);
    rings->setSpacing(4);
    const std::array<LocalDay, 7> days = WeekGrid::days(m_model);
    for (std::size_t index = 0; index < days.size(); ++index) {
        // Each ring starts 0.04 seconds after the one before it, so the last of the seven begins
        // after 0.24 seconds.
        auto* ring = new DayRing(m_model, days[index], static_cast<double>(index) * 0.04, m_reduceMotion);
        connect(ring, &QAbstractButton::clicked, this, [this, ring] { select(ring->day()); });
        m_rings.push_back(ring);
        rings->addWidget(ring, 1);
    }
    column->addWidget(m_ringRow);

    auto* legend = new QWidget;
    auto* flow = new FlowLayout(16, 6, legend);
    // The titles are only marked for translation here and looked up in the loop below. The kinds
    // now and later have no entry.
    const std::pair<const char*, RingMark> items[] = {
        {QT_TRANSLATE_NOOP("RingLegend", "On time"), RingMark::answered(PrayerAnswer::prayed)},
        {QT_TRANSLATE_NOOP("RingLegend", "Late"), RingMark::answered(PrayerAnswer::late)},
        {QT_TRANSLATE_NOOP("RingLegend", "Made up"), RingMark::answered(PrayerAnswer::madeUp)},
        {QT_TRANSLATE_NOOP("RingLegend", "Excused"), RingMark::answered(PrayerAnswer::excused)},
        {QT_TRANSLATE_NOOP("RingLegend", "Not prayed"), RingMark::answered(PrayerAnswer::notPrayed)},
        {QT_TRANSLATE_NOOP("RingLegend", "No mark"), RingMark::none()},
    };
    for (const auto& [title, mark] : items) {
        flow->addWidget(new LegendEntry(QCoreApplication::translate("RingLegend", title), mark));
    }
    auto* legendHolder = new QVBoxLayout;
    legendHolder->setContentsMargins(0, 2, 0, 0);
    legendHolder->addWidget(legend);
    column->addLayout(legendHolder);

    m_dayHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_dayHolder);

    auto* excused = new QWidget;
    excused->setMinimumHeight(52 + 10);
    auto* excusedRow = new QHBoxLayout(excused);
    excusedRow->setContentsMargins(0, 10, 0, 0);
    excusedRow->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    const QString excusedTitle = QCoreApplication::translate("WeekSection", "Excused days");
    texts->addWidget(new ThemedLabel(excusedTitle, UiFont::font(14, QFont::Medium), AppTheme::text));
    m_excusedSubtitle->setWordWrap(true);
    texts->addWidget(m_excusedSubtitle);
    excusedRow->addLayout(texts, 1);
    excusedRow->addSpacing(8);
    m_excusedSwitch->setAccessibleName(excusedTitle);
    excusedRow->addWidget(m_excusedSwitch, 0, Qt::AlignVCenter);
    Hairline::overlayTop(excused);
    column->addWidget(excused);
    connect(m_excusedSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        // Writes the settings only when the switch differs from the model. The whole settings are
        // copied and one field is changed, so the others are handed back as they were.
        if (on == m_model.settings().excusedDays) {
            return;
        }
        AppSettings settings = m_model.settings();
        settings.excusedDays = on;
        m_model.setSettings(std::move(settings));
    });

    for (const auto signal : {&AppModel::prayerLogChanged, &AppModel::prayerDayChanged, &AppModel::statusChanged,
             &AppModel::nowChanged, &AppModel::settingsChanged}) {
        connect(&m_model, signal, this, &WeekSection::refresh);
    }
    refresh();
}

void WeekSection::select(LocalDay day)
{
    const std::array<LocalDay, 7> days = WeekGrid::days(m_model);
    // The last day of the current week is today, so days.back() serves as such here, in
    // shownSelection and in refresh.
    m_selected = WeekRings::selectionAfterClick(shownSelection(), day, days.back());
    refresh();
}

std::optional<LocalDay> WeekSection::shownSelection() const
{
    const std::array<LocalDay, 7> days = WeekGrid::days(m_model);
    return WeekRings::shownSelection(m_selected, days, days.back());
}

QString WeekSection::summaryText() const
{
    return m_summary->text();
}

// The draw-ins need their own call because movements() does not contain them.
void WeekSection::finishAnimations()
{
    for (DayRing* ring : m_rings) {
        ring->finishDrawIn();
    }
    for (MovingValue* value : movements()) {
        value->finish();
    }
}

// The fades are looked up among all descendants, so a day that is opening or closing is included.
// The pointers should not be kept past the next refresh, which may delete rings and so their
// values.
std::vector<MovingValue*> WeekSection::movements() const
{
    std::vector<MovingValue*> values{m_summaryFade, excusedSwitchPosition()};
    for (const DayRing* ring : m_rings) {
        const std::vector<MovingValue*> parts = ring->movements();
        values.insert(values.end(), parts.begin(), parts.end());
    }
    for (const WidgetFade* fade : findChildren<WidgetFade*>()) {
        values.push_back(fade->opacity());
    }
    return values;
}

void WeekSection::refresh()
{
    const std::array<LocalDay, 7> days = WeekGrid::days(m_model);
    const LocalDay today = days.back();
    const std::optional<LocalDay> shown = WeekRings::shownSelection(m_selected, days, today);
    const QString summary = WeekRings::summary(days, m_model.prayerLog());
    if (summary != m_summary->text()) {
        m_summary->setText(summary);
        if (isVisible()) {
            // The old words go at once, and the new ones fade in from nothing. Off screen the text
            // changes without a fade.
            m_summaryFade->jumpTo(0);
            m_summaryFade->moveTo(1, WeekRings::summaryChange(m_reduceMotion));
        }
    }

    // Rings are kept by day: the days that stay in the week keep their drawn state, a day that
    // enters draws itself in.
    auto* rings = static_cast<QHBoxLayout*>(m_ringRow->layout());
    std::vector<DayRing*> kept;
    for (std::size_t index = 0; index < days.size(); ++index) {
        // A ring that is found moves from m_rings to the new list, so what is left in m_rings
        // afterwards are the rings of days outside the week. When the week moves on by one day,
        // six are kept, the oldest is left over and a new one is made at index 6.
        const auto found = std::ranges::find(m_rings, days[index], &DayRing::day);
        DayRing* ring = nullptr;
        if (found != m_rings.end()) {
            ring = *found;
            m_rings.erase(found);
        } else {
            ring = new DayRing(m_model, days[index], static_cast<double>(index) * 0.04, m_reduceMotion);
            connect(ring, &QAbstractButton::clicked, this, [this, ring] { select(ring->day()); });
        }
        kept.push_back(ring);
    }
    for (DayRing* gone : m_rings) {
        // Not deleted directly, because refresh can run from within a ring's own clicked signal,
        // through select. Until then the ring is hidden and takes no room in the row.
        gone->deleteLater();
        gone->hide();
    }
    m_rings = std::move(kept);
    for (std::size_t index = 0; index < m_rings.size(); ++index) {
        DayRing* ring = m_rings[index];
        // Taking each ring out and putting it in at its index gives the row the order of the days,
        // and moves rings that are about to go behind the seven.
        rings->removeWidget(ring);
        rings->insertWidget(static_cast<int>(index), ring, 1);
        ring->setState(ring->day() == today, shown == ring->day());
        ring->update();
    }

    // refresh runs on many signals; without this check each would start the day's fade again.
    if (shown != m_dayMarksDay) {
        showDayMarks(shown);
    }
    refreshExcused();
}

// At most one holder exists in use at a time: m_dayMarksHolder while a day is open, or
// m_closingDayMarks while it fades out. The cases below are tried in order: exchange the open day,
// close it, bring back one that is closing, or build a new one. A new holder must end up in one of
// these two pointers, or two days could stand one above the other.
void WeekSection::showDayMarks(std::optional<LocalDay> shown)
{
    const bool animate = isVisible();
    const Movement movement = WeekRings::selection(m_reduceMotion);
    m_dayMarksDay = shown;
    // The open day has one place under the legend: another day takes it with a cross-fade of the
    // content, so the two days never stand one above the other.
    if (shown && m_dayMarksHolder && m_dayMarks) {
        // The day is captured by value, so the exchange still has the right one if it happens
        // after this function has returned.
        CrossFade::swap(
            m_dayMarks, [this, day = *shown] { m_dayMarks->setDay(day); }, {.opacity = 0}, {.opacity = 0}, movement,
            animate);
        return;
    }
    if (m_dayMarksHolder) {
        // The day that closes fades out, then goes, unless a day opens again before it has gone.
        QWidget* gone = m_dayMarksHolder;
        // Searched among direct children only, so that a fade deeper inside the day's marks is not
        // taken for the holder's own. It is there because each holder is given one when it is
        // built, at the end of this function.
        auto* fade = gone->findChild<WidgetFade*>(QString(), Qt::FindDirectChildrenOnly);
        m_closingDayMarks = gone;
        m_dayMarksHolder = nullptr;
        // The pointers and the callback are in place before the fade starts, so they are right
        // even if it ends at once because nothing is animated.
        fade->setGone([this, gone] {
            m_closingDayMarks = nullptr;
            m_dayHolder->removeWidget(gone);
            gone->deleteLater();
        });
        fade->setShown(false, movement, animate);
        return;
    }
    if (!shown) {
        return;
    }
    if (m_closingDayMarks && m_dayMarks) {
        // Opened again while still fading out: the same place fades back in with the new day.
        QWidget* holder = m_closingDayMarks;
        auto* fade = holder->findChild<WidgetFade*>(QString(), Qt::FindDirectChildrenOnly);
        // Takes back the removal set when the day was closed; left in place, it would delete the
        // holder that is now open again.
        fade->setGone({});
        m_dayMarks->setDay(*shown);
        m_dayMarksHolder = holder;
        m_closingDayMarks = nullptr;
        fade->setShown(true, movement, animate);
        return;
    }
    // The top margin of 20 is 6 down to the hairline and 14 from there to the marks. The holder
    // gets its fade in the hidden state first, so that showing it has something to move from.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 6 + 14, 0, 0);
    m_dayMarks = new DayMarks(m_model, *shown);
    layout->addWidget(m_dayMarks);
    Hairline::overlayTop(holder, 6);
    m_dayHolder->addWidget(holder);
    m_dayMarksHolder = holder;
    (new WidgetFade(holder, false))->setShown(true, movement, animate);
}

MovingValue* WeekSection::excusedSwitchPosition() const
{
    // The cast holds because the constructor makes the switch as a ToggleSwitch.
    return static_cast<ToggleSwitch*>(m_excusedSwitch)->position();
}

QWidget* WeekSection::excusedSubtitle() const
{
    return m_excusedSubtitle;
}

void WeekSection::refreshExcused()
{
    const bool on = m_model.settings().excusedDays;
    const QString subtitle = on
        ? QCoreApplication::translate("WeekSection", "Salah reminders and marks pause; adhkar and duas continue.")
        : QCoreApplication::translate("WeekSection", "Pauses prayer reminders and marks.");
    // The fade runs only when the words differ, and the first text is put in without one, as there
    // are no old words to fade from.
    if (subtitle != m_excusedSubtitle->text()) {
        // The subtitle fades from the old words to the new with the switch's change.
        CrossFade::swap(
            m_excusedSubtitle, [this, subtitle] { m_excusedSubtitle->setText(subtitle); }, {.opacity = 0},
            {.opacity = 0}, WeekRings::excusedChange(), m_excusedSubtitle->isVisible() && !m_excusedSubtitle->text().isEmpty());
    }
    // Without the blocker, bringing the switch in line with the model would emit toggled, the
    // signal that stands for a change of the setting.
    const QSignalBlocker blocker(m_excusedSwitch);
    m_excusedSwitch->setChecked(on);
}

} // namespace kestrivalon
