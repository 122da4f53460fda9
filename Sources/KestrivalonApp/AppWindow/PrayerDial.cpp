/*
 * Paints the day as a ring of coloured arcs with a marker at the present time, labels around it
 * and the countdown to the next prayer in the middle. Two kinds of state drive the picture:
 * m_time, the clock of the one-time draw-in begun by showEvent, and the moving values, which
 * setStatus and followMarks send to new targets and which ask for a repaint as they change.
 * paintEvent only reads them, keeping the still parts as images and drawing the marker, labels and
 * centre anew each time.
 */
#include "AppWindow/PrayerDial.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "Design/AccessibleRole.h"
#include "AppWindow/AppTheme.h"
#include "AppWindow/PrayerDialGeometry.h"
#include "Design/Motion.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Localization/DisplayTexts.h"
#include "Model/AppModel.h"

namespace kestrivalon {

namespace G = PrayerDialGeometry;

namespace {

// The draw-in's parts: the arcs grow one after another, the marker sweeps, the centre rises.
constexpr double arcDuration = 0.52;
// The sixth arc starts at 5 × 0.07 = 0.35 and ends at 0.87, while the marker is still sweeping.
constexpr double arcStagger = 0.07;
constexpr double markerDelay = 0.42;
constexpr double markerDuration = 1.1;
constexpr double centreDelay = 0.2;
constexpr double centreDuration = 0.32;
// The marker is the last part to finish, at 0.42 + 1.1 = 1.52; the centre is done by 0.52. A part
// made to end later than the marker would be cut short unless this length grows with it.
constexpr double drawInLength = markerDelay + markerDuration;
constexpr TimingCurve markerCurve{0.77, 0, 0.175, 1};
// The draw-in's clock runs evenly, and each part applies its own curve to its own stretch of it.
// An eased clock would distort all of those curves.
constexpr TimingCurve linear{0, 0, 1, 1};
// One arc for each of the day's six events.
constexpr std::size_t periodCount = 6;
// The arcs of prayers other than the current one (and sunrise) are dimmed to this.
constexpr double dimmedArc = 0.42;

// The glow's colour for a current prayer: none for no prayer and for sunrise.
QColor glowColor(std::optional<PrayerName> current, Appearance appearance)
{
    if (!current || *current == PrayerName::sunrise) {
        return Qt::transparent;
    }
    QColor glow = Ink::prayerColor(*current).color(appearance);
    // Scales the colour's own opacity instead of setting it, so a colour that is already
    // translucent stays weaker in proportion.
    glow.setAlphaF(glow.alphaF() * 0.07);
    return glow;
}

// Blends two colours channel by channel, opacity included. Qt::transparent is black with no
// opacity, so blending towards it directly would darken the glow on the way. From transparent to
// an opaque green, a fraction of 0.5 gives the same green at half opacity.
QColor mixed(const QColor& from, const QColor& to, double fraction)
{
    // A transparent end keeps the other end's hue, so only the opacity fades.
    const QColor a = from.alpha() == 0 ? QColor(to.red(), to.green(), to.blue(), 0) : from;
    const QColor b = to.alpha() == 0 ? QColor(from.red(), from.green(), from.blue(), 0) : to;
    const auto mix = [fraction](double x, double y) { return x + (y - x) * fraction; };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())), static_cast<float>(mix(a.greenF(), b.greenF())),
        static_cast<float>(mix(a.blueF(), b.blueF())), static_cast<float>(mix(a.alphaF(), b.alphaF())));
}

// Sunrise is at full strength whatever the current prayer is. With no current prayer it is the
// only one, and the other five arcs are dimmed.
double arcOpacityFor(PrayerName prayer, std::optional<PrayerName> current)
{
    return prayer == current.value_or(PrayerName::sunrise) || prayer == PrayerName::sunrise ? 1.0 : dimmedArc;
}

} // namespace

namespace PrayerDialMotion {

Movement glow(bool)
{
    return Movement::along(Motion::easeInOut, 0.6);
}

Movement arcOpacity(bool)
{
    return Movement::along(Motion::easeInOut, 0.3);
}

Movement check(bool reduceMotion)
{
    return reduceMotion ? Motion::reducedChange : Movement::along(Motion::entrance, 0.22);
}

// The check grows from 0.85 of its size to its full size as `shown` goes from 0 to 1; halfway it
// is at 0.925. With reduce motion the size is fixed and only the opacity, set in paintLabels,
// changes.
double checkScale(double shown, bool reduceMotion)
{
    return reduceMotion ? 1.0 : 0.85 + 0.15 * shown;
}

Movement countdown(bool reduceMotion)
{
    return reduceMotion ? Movement::along(Motion::easeOut, 0.16) : Movement::along(Motion::entrance, 0.26);
}

Movement centreReduced()
{
    return Movement::along(Motion::easeOut, 0.16);
}

double rollDistance(bool reduceMotion)
{
    // A distance of 0 keeps the old and the new number on one baseline, so rollFrame leaves only
    // their opacities to change.
    return reduceMotion ? 0.0 : 22.0;
}

double rollDirection(CountdownPart part, int from, int to)
{
    // Minutes keep one direction even when the value rises, as from 0 to 59 when an hour runs out,
    // because time is still counting down. Hours follow their value: 2 to 1 gives -1, and 1 to 5,
    // as when a new prayer becomes the next one, gives 1.
    if (part == CountdownPart::minutes) {
        return -1;
    }
    return to < from ? -1 : 1;
}

// Decides for one number of the countdown what happens between two readings. Whether it is shown
// is compared before its value, since a number missing from one of the two rows has nothing to
// roll from or to. The direction matters only for `rolls`.
NumberChange numberChange(
    CountdownPart part, const PrayerDialGeometry::HoursAndMinutes& from, const PrayerDialGeometry::HoursAndMinutes& to)
{
    const bool hours = part == CountdownPart::hours;
    const auto shows = [hours](const PrayerDialGeometry::HoursAndMinutes& value) {
        return hours ? PrayerDialGeometry::showsHours(value) : PrayerDialGeometry::showsMinutes(value);
    };
    const int before = hours ? from.hours : from.minutes;
    const int after = hours ? to.hours : to.minutes;
    if (shows(from) && shows(to)) {
        if (before == after) {
            return {NumberChange::Kind::stays};
        }
        return {NumberChange::Kind::rolls, rollDirection(part, before, after)};
    }
    if (shows(to)) {
        return {NumberChange::Kind::comesIn};
    }
    return {shows(from) ? NumberChange::Kind::goes : NumberChange::Kind::absent};
}

} // namespace PrayerDialMotion

// The glow, arcs and roll begin at 1, the resting state in which nothing is changing, and both the
// previous prayer and the previous countdown equal the present ones. The centre begins at 0,
// because it stays hidden until the dial is first shown.
PrayerDial::PrayerDial(AppModel& model, PrayerStatus status, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_status(std::move(status))
    , m_reduceMotion(reduceMotion)
    , m_drawIn(new CurveAnimation(this))
    , m_previousCurrent(m_status.current ? std::optional(m_status.current->prayer) : std::nullopt)
    , m_glow(new MovingValue(1, [this] { update(); }, this))
    , m_arcs(new MovingValue(1, [this] { update(); }, this))
    , m_shownLeft(G::hoursAndMinutes(m_status.next.date - m_status.now))
    , m_previousLeft(m_shownLeft)
    , m_roll(new MovingValue(1, [this] { update(); }, this))
    , m_centre(new MovingValue(0, [this] { update(); }, this))
{
    for (MovingValue*& check : m_checks) {
        check = new MovingValue(0, [this] { update(); }, this);
    }
    // Needs the checks created just above. It puts them at their final values without movement, so
    // prayers marked earlier don't animate when the dial opens, and it notes the date each check
    // belongs to.
    followMarks(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask for heightForWidth() only when the size policy says so; without this flag the
    // height would not follow the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumWidth(340);
    setMaximumWidth(static_cast<int>(G::canvasWidth));
    // One element for a screen reader, read as the summary of the whole drawing.
    setAccessibleRole(this, QAccessible::StaticText);
    setAccessibleName(G::accessibilityText(m_status, [this](Date date) { return m_model.timeText(date); }));
    // The animation's value is the draw-in's time itself, not a fraction of it; elapsed() turns it
    // into the progress of each part.
    connect(m_drawIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_time = value.toDouble();
        update();
    });
    connect(&m_model, &AppModel::prayerLogChanged, this, [this] { followMarks(m_drawn && isVisible()); });
}

// Takes over a new status. The parts that differ from the old one are sent moving, so the
// comparisons have to come before m_status is replaced.
void PrayerDial::setStatus(const PrayerStatus& status)
{
    if (status == m_status) {
        return;
    }
    const auto currentOf = [](const PrayerStatus& s) { return s.current ? std::optional(s.current->prayer) : std::nullopt; };
    // A dial that is hidden or has not begun its draw-in takes the new state at once; no change is
    // left to play when it appears.
    const bool animate = m_drawn && isVisible();
    if (currentOf(status) != currentOf(m_status)) {
        // The glow and the arcs start from what they show now, even mid-way through a change.
        m_previousCurrent = currentOf(m_status);
        m_glow->jumpTo(0);
        m_arcs->jumpTo(0);
        if (animate) {
            m_glow->moveTo(1, PrayerDialMotion::glow(m_reduceMotion));
            m_arcs->moveTo(1, PrayerDialMotion::arcOpacity(m_reduceMotion));
        } else {
            m_glow->jumpTo(1);
            m_arcs->jumpTo(1);
        }
    }
    const G::HoursAndMinutes left = G::hoursAndMinutes(status.next.date - status.now);
    // A status that differs only in ways the hours and minutes don't show leaves a running roll
    // alone instead of starting it again.
    if (left != m_shownLeft) {
        m_previousLeft = m_shownLeft;
        m_shownLeft = left;
        // At 0 paintCentre shows the previous row and at 1 the new one. Jumping to 0 before moving
        // is what makes the old number the start of the roll.
        m_roll->jumpTo(animate ? 0 : 1);
        if (animate) {
            m_roll->moveTo(1, PrayerDialMotion::countdown(m_reduceMotion));
        }
    }
    // followMarks and the accessible name both read m_status, so they come after this.
    m_status = status;
    followMarks(animate);
    setAccessibleName(G::accessibilityText(m_status, [this](Date date) { return m_model.timeText(date); }));
    update();
}

// Brings each event's check in line with the prayer log. Called when the log changes and with each
// new status, since both the events and the present time decide what counts as marked.
void PrayerDial::followMarks(bool animate)
{
    const std::array<PrayerEvent, periodCount> events = m_status.today.events();
    const PrayerLog& log = m_model.prayerLog();
    for (std::size_t index = 0; index < events.size(); ++index) {
        const double shown = G::isMarked(events[index], m_status.now, log) ? 1.0 : 0.0;
        // A check moves only while its slot still stands for the same event. When the day changes,
        // the slot's date differs and the check jumps, so yesterday's marks are not seen fading
        // from today's prayers.
        if (animate && m_checkDates[index] == events[index].date) {
            m_checks[index]->moveTo(shown, PrayerDialMotion::check(m_reduceMotion));
        } else if (m_checks[index]->target() != shown || m_checkDates[index] != events[index].date) {
            m_checks[index]->jumpTo(shown);
        }
        m_checkDates[index] = events[index].date;
    }
    update();
}

bool PrayerDial::isMoving() const
{
    const auto movements = this->movements();
    return std::ranges::any_of(movements, [](const MovingValue* value) { return value->isMoving(); });
}

// The changes that run on moving values. The draw-in's clock is a separate animation and is not in
// this list, so isMoving() does not report it.
std::vector<MovingValue*> PrayerDial::movements() const
{
    std::vector<MovingValue*> values{m_glow, m_arcs, m_roll, m_centre};
    values.insert(values.end(), m_checks.begin(), m_checks.end());
    return values;
}

double PrayerDial::arcOpacity(PrayerName prayer) const
{
    const std::optional<PrayerName> current = m_status.current ? std::optional(m_status.current->prayer) : std::nullopt;
    const double from = arcOpacityFor(prayer, m_previousCurrent);
    // Interpolates between the arc's opacity under the previous prayer and under the present one.
    // An arc that becomes current goes from 0.42 to 1 and stands at 0.71 when m_arcs is at 0.5.
    return from + (arcOpacityFor(prayer, current) - from) * m_arcs->value();
}

// Puts the dial in its finished state at once. m_drawn also turns away a start that showEvent has
// already queued, and a time beyond drawInLength makes elapsed() return 1 for every part.
void PrayerDial::finishDrawIn()
{
    m_drawn = true;
    m_drawIn->stop();
    m_time = drawInLength + 1;
    m_centre->jumpTo(1);
    update();
}

double PrayerDial::centreShown() const
{
    // With reduce motion the draw-in's clock is already past its end, so the centre needs a value
    // of its own to fade in; otherwise it takes the stretch of the clock from 0.2 to 0.52.
    return m_reduceMotion ? m_centre->value() : Motion::entrance.value(elapsed(centreDelay, centreDuration));
}

// Gives the positions and opacities of the outgoing and incoming number while it rolls. An empty
// result tells paintCentre to draw the number standing still, either because the roll is over or
// because the number did not change in place.
std::optional<RollFrame> PrayerDial::rollFrame(PrayerDialMotion::CountdownPart part) const
{
    const double roll = m_roll->value();
    const PrayerDialMotion::NumberChange change = PrayerDialMotion::numberChange(part, m_previousLeft, m_shownLeft);
    if (roll >= 1 || change.kind != PrayerDialMotion::NumberChange::Kind::rolls) {
        return std::nullopt;
    }
    return RollFrame::at(roll, PrayerDialMotion::rollDistance(m_reduceMotion), change.direction);
}

int PrayerDial::heightForWidth(int width) const
{
    // Widths beyond the canvas are treated as the canvas width, in keeping with the maximum width
    // set in the constructor.
    return static_cast<int>(std::lround(G::heightForWidth(std::min<double>(width, G::canvasWidth))));
}

QSize PrayerDial::sizeHint() const
{
    return {static_cast<int>(G::canvasWidth), static_cast<int>(G::canvasHeight)};
}

void PrayerDial::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The draw-in plays once in the dial's life; hiding and showing it again keeps the finished
    // picture.
    if (m_drawn) {
        return;
    }
    if (m_reduceMotion) {
        // Arcs and marker in place at once; only the centre comes in, with a short fade.
        finishDrawIn();
        // Has to follow finishDrawIn(), which sets the centre to 1; in the other order the fade
        // would be lost.
        m_centre->jumpTo(0);
        m_centre->moveTo(1, PrayerDialMotion::centreReduced());
        return;
    }
    // The first frame shows the dial before its draw-in; the draw-in starts on the next turn of
    // the event loop, and not at all if the dial is gone by then.
    QTimer::singleShot(0, this, [this] {
        // Covers a dial that was finished in the meantime, and one shown twice before the event
        // loop turned, which would have queued two starts.
        if (m_drawn) {
            return;
        }
        m_drawn = true;
        // The end value and the duration are the same number and the curve is linear, so the value
        // delivered is the time passed since the start.
        m_drawIn->run(0, drawInLength, linear, drawInLength);
    });
}

double PrayerDial::elapsed(double delay, double duration) const
{
    // Progress of a part that starts at `delay`: 0 before it starts and 1 after it ends. For the
    // marker, a time of 0.97 gives (0.97 - 0.42) / 1.1 = 0.5.
    return std::clamp((m_time - delay) / duration, 0.0, 1.0);
}

TimeZone PrayerDial::timeZone() const
{
    // The dial reads the hours of the chosen location, which may differ from the device's; the
    // device's zone serves only when no location is set.
    const auto& location = m_model.settings().location;
    return location ? location->timeZone() : TimeZone::current();
}

bool PrayerDial::arcsAreGrown() const
{
    // The last arc starts latest and all arcs take equally long, so its end, at 0.87, is the end
    // of them all.
    return elapsed(static_cast<double>(periodCount - 1) * arcStagger, arcDuration) >= 1;
}

void PrayerDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TimeZone zone = timeZone();
    // Holds what the still layer is drawn from when at rest. The present time is left out on
    // purpose: it moves only the marker, labels and centre, and including it would make the image
    // useless from one status to the next.
    const BackdropKey key{
        .appearance = appearanceOf(*this),
        .current = m_status.current ? std::optional(m_status.current->prayer) : std::nullopt,
        .periods = G::periods(m_status.today.events(), zone),
        .numberFont = UiFont::font(10, QFont::DemiBold),
    };
    const double factor = G::scale(width());
    // The canvas is always laid out left to right and scaled about its top-left corner. Its
    // still layer is kept as an image once the arcs have grown: the square around the ticks, in
    // whole widget points.
    const double reach = G::tickOuter + 1;
    // Rounds outwards on every side, so that scaling never cuts a tick at the edge of the image.
    const QRectF still(
        QPointF(std::floor((G::centre.x() - reach) * factor), std::floor((G::centre.y() - reach) * factor)),
        QPointF(std::ceil((G::centre.x() + reach) * factor), std::ceil((G::centre.y() + reach) * factor)));
    // While the current prayer changes, the glow and the arcs are drawn anew on every frame.
    const bool kept = arcsAreGrown() && !m_glow->isMoving() && !m_arcs->isMoving()
        && m_backdrop.paint(painter, still, key, [&](QPainter& layer) {
               // The shift is in widget points and therefore comes before the scale; after it, the
               // shift would be multiplied by the factor as well.
               layer.translate(-still.topLeft());
               layer.scale(factor, factor);
               paintBackdrop(layer, key);
           });
    // While they move, only the glow and the arcs are drawn anew, over the kept frame.
    const FrameKey frameKey{.appearance = key.appearance, .numberFont = key.numberFont};
    const bool frameKept = !kept && m_frame.paint(painter, still, frameKey, [&](QPainter& layer) {
        layer.translate(-still.topLeft());
        layer.scale(factor, factor);
        paintFrame(layer, frameKey);
    });
    if (kept) {
        // At rest the whole still layer is one image; the frame's own is not needed until the
        // next motion.
        m_frame.clear();
    }
    // The kept images are placed in widget points, so the painter is scaled to canvas units only
    // after them.
    painter.scale(factor, factor);
    if (!kept) {
        // When the frame could not be painted from its image, it is drawn directly here, beneath
        // the colours.
        if (!frameKept) {
            paintFrame(painter, frameKey);
        }
        paintColours(painter, key);
    }
    paintMarker(painter, zone);
    paintLabels(painter, zone);
    paintCentre(painter);
}

// Uses the same two steps in the same order as the direct drawing in paintEvent, so the dial looks
// alike whether it comes from the image or not.
void PrayerDial::paintBackdrop(QPainter& painter, const BackdropKey& key) const
{
    paintFrame(painter, {.appearance = key.appearance, .numberFont = key.numberFont});
    paintColours(painter, key);
}

void PrayerDial::paintFrame(QPainter& painter, const FrameKey& key) const
{
    const Appearance appearance = key.appearance;
    const QRectF ring(G::centre.x() - G::ringRadius, G::centre.y() - G::ringRadius, 2 * G::ringRadius,
        2 * G::ringRadius);

    // Track.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SystemColors::quinaryFill.color(appearance), G::ringWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);

    // Ticks and hour numbers at 00, 06, 12 and 18.
    for (const int hour : {0, 6, 12, 18}) {
        const double degrees = G::angle(hour * 60.0);
        painter.setPen(QPen(AppTheme::dim.color(appearance), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(G::point(G::tickInner, degrees), G::point(G::tickOuter, degrees));
        const TextLine number(G::hourMark(hour), key.numberFont, true);
        const QPointF at = G::point(G::hourNumberRadius, degrees);
        painter.setPen(AppTheme::tertiaryText.color(appearance));
        // Centres the number's box on its point by moving the baseline down. With an ascent of 10
        // and a descent of 2 the baseline lies 4 below the point, and the box reaches 6 above and
        // 6 below it.
        number.draw(painter, QPointF(at.x() - number.width() / 2, at.y() + (number.ascent() - number.descent()) / 2));
    }
}

void PrayerDial::paintColours(QPainter& painter, const BackdropKey& key) const
{
    const Appearance appearance = key.appearance;
    const QRectF ring(G::centre.x() - G::ringRadius, G::centre.y() - G::ringRadius, 2 * G::ringRadius,
        2 * G::ringRadius);

    // Glow of the current prayer, on its way from the previous one's while the prayer changes.
    const QColor glow
        = mixed(glowColor(m_previousCurrent, appearance), glowColor(key.current, appearance), m_glow->value());
    if (glow.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(G::centre, G::glowDiameter / 2, G::glowDiameter / 2);
        painter.setBrush(Qt::NoBrush);
    }

    // Arcs.
    for (std::size_t index = 0; index < key.periods.size(); ++index) {
        const G::Period& period = key.periods[index];
        // Each arc grows from its start angle, later arcs starting later. A period of a quarter of
        // the ring at half its growth has a fraction of 0.125, which becomes a span of -720
        // sixteenths, or 45 degrees clockwise.
        const double fraction = period.fraction * Motion::entrance.value(elapsed(index * arcStagger, arcDuration));
        if (fraction <= 0) {
            continue;
        }
        QColor colour = G::color(period.prayer).color(appearance);
        colour.setAlphaF(static_cast<float>(colour.alphaF() * arcOpacity(period.prayer)));
        // Flat caps end the stroke exactly at its angle; round ones would run over into the
        // neighbouring arc.
        painter.setPen(QPen(colour, G::ringWidth, Qt::SolidLine, Qt::FlatCap));
        // Qt counts angles counter-clockwise in sixteenths of a degree.
        painter.drawArc(ring, static_cast<int>(std::lround(-period.startAngle * 16)),
            static_cast<int>(std::lround(-fraction * 360 * 16)));
    }
}

void PrayerDial::paintMarker(QPainter& painter, const TimeZone& zone) const
{
    const Appearance appearance = appearanceOf(*this);
    const PrayerName accentPrayer = m_status.current ? m_status.current->prayer : PrayerName::sunrise;
    const QColor accent = G::color(accentPrayer).color(appearance);
    const double target = G::angle(G::minutesOf(m_status.now, zone));
    // Sweeps from 90 degrees to the angle of the present time: for a target of 200 it is at 145
    // when the curve reaches 0.5. After the draw-in the curve gives 1, and the marker simply
    // follows m_status.now.
    const double degrees = 90 + (target - 90) * markerCurve.value(elapsed(markerDelay, markerDuration));
    const QPointF at = G::point(G::ringRadius, degrees);
    const double radius = G::markerDiameter / 2;

    painter.save();
    painter.setPen(Qt::NoPen);
    // A soft shadow: black at 8 %, two pixels of blur, one down.
    for (int step = 0; step < 3; ++step) {
        // The three discs shrink by one unit as they get darker, and they overlap, so the shadow
        // builds up towards the middle and thins at its edge.
        painter.setBrush(QColor(0, 0, 0, 8 + step * 2));
        painter.drawEllipse(at + QPointF(0, 1), radius + 2 - step, radius + 2 - step);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent, 3.5));
    // A stroke lies half on each side of its path. Drawing it 1.75 inside, half of 3.5, makes its
    // outer edge meet the edge of the white disc.
    painter.drawEllipse(at, radius - 1.75, radius - 1.75);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(at, 5, 5);
    painter.restore();
}

// Lays out a name, a check if the prayer is marked, and a time for each event. Sizes are measured
// first, because the label's left edge and the place of each line depend on the widest one.
void PrayerDial::paintLabels(QPainter& painter, const TimeZone& zone)
{
    const Appearance appearance = appearanceOf(*this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const PrayerName accentPrayer = m_status.current ? m_status.current->prayer : PrayerName::sunrise;
    const QFont nameFont = UiFont::font(13, QFont::Medium);
    const QFont timeFont = UiFont::font(13);
    constexpr double checkSize = 13;
    constexpr double checkSpacing = 4;

    const std::array<PrayerEvent, periodCount> events = m_status.today.events();
    for (std::size_t index = 0; index < events.size(); ++index) {
        const PrayerEvent& event = events[index];
        const double degrees = G::angle(G::minutesOf(event.date, zone));
        const QPointF anchor = G::point(G::labelRadius, degrees);
        // The check and the room it takes come and go together.
        const double shown = m_checks[index]->value();
        const bool marked = shown > 0;
        const G::LabelSide side = G::labelSide(degrees);
        // The name (after its check) and the time fit the label's stretch of the canvas, smaller
        // if they must; a name that even so does not fit is cut and reported as every cut text is.
        const double room = G::labelSpan(anchor, side).width();
        // The name is fitted beside the whole check, so that it keeps one size while the check grows.
        const double checkRoom = (checkSize + checkSpacing) * std::max(shown, 0.0);
        const TextLine& name = m_labelNames[index].fitted(localizedName(event.prayer), nameFont,
            room - (marked ? checkSize + checkSpacing : 0), G::labelMinimumScale);
        const TextLine& time = m_labelTimes[index].fitted(
            m_model.timeText(event.date), timeFont, room, G::labelMinimumScale, true);
        const double firstWidth = name.width() + checkRoom;
        const double width = std::max(firstWidth, time.width());
        const double firstHeight = std::max(name.height(), marked ? checkSize : 0.0);
        const double height = firstHeight + time.height();

        // The label's side decides how it extends from the anchor horizontally; vertically it is
        // centred on it.
        const double left = G::labelLeft(anchor, width, side);
        const double top = anchor.y() - height / 2;
        // Each line sits in the label the way the label sits on its anchor.
        const auto lineLeft = [&](double lineWidth) {
            switch (side) {
            case G::LabelSide::extendsRight: return left;
            case G::LabelSide::extendsLeft: return left + width - lineWidth;
            case G::LabelSide::centred: break;
            }
            return left + (width - lineWidth) / 2;
        };

        // The first line runs in the user's direction: the check before the name.
        double x = lineLeft(firstWidth);
        const double firstMiddle = top + firstHeight / 2;
        // Read from right to left, the check stands to the right of the name, which keeps its
        // place at x. Read from left to right, the check takes x and the name is moved on further
        // down.
        const QRectF checkRect(rightToLeft ? x + name.width() + checkSpacing : x, firstMiddle - checkSize / 2,
            checkSize, checkSize);
        if (marked) {
            // Held at 1 so that a value beyond its target cannot draw the check larger than the
            // room kept for it.
            const double scale = PrayerDialMotion::checkScale(std::min(shown, 1.0), m_reduceMotion);
            const double checkSide = checkSize * scale;
            painter.save();
            painter.setOpacity(std::clamp(shown, 0.0, 1.0));
            SymbolImage::paint(painter, QStringLiteral("checkmark.circle.fill"), AppTheme::done.color(appearance),
                QRectF(checkRect.center() - QPointF(checkSide / 2, checkSide / 2), QSizeF(checkSide, checkSide)));
            painter.restore();
            if (!rightToLeft) {
                x += (checkSize + checkSpacing) * shown;
            }
        }
        // With no current prayer, sunrise gets the stronger colour, as it does for the marker's
        // accent.
        painter.setPen((event.prayer == accentPrayer ? AppTheme::text : AppTheme::secondaryText).color(appearance));
        name.draw(painter, QPointF(x, firstMiddle + (name.ascent() - name.descent()) / 2));
        painter.setPen(AppTheme::secondaryText.color(appearance));
        time.draw(painter, QPointF(lineLeft(time.width()), top + firstHeight + time.ascent()));
    }
}

// Draws the heading, the countdown row and the line below it as one block. The outer save and
// restore keep its opacity and shift from reaching anything painted later.
void PrayerDial::paintCentre(QPainter& painter)
{
    const double shown = centreShown();
    if (shown <= 0) {
        return;
    }
    const Appearance appearance = appearanceOf(*this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    painter.save();
    painter.setOpacity(shown);
    // The block starts 6 units low and rises as it fades in; at half opacity it is still 3 below
    // its place.
    painter.translate(0, 6 * (1 - shown));

    const G::HoursAndMinutes left = G::hoursAndMinutes(m_status.next.date - m_status.now);
    const TextLine& heading = m_heading.fitted(
        QCoreApplication::translate("PrayerDial", "%1 in", "Above the countdown in the Today dial, e.g. Maghrib in")
            .arg(localizedName(m_status.next.prayer)),
        UiFont::font(15, QFont::Medium), G::centreWidth, 0.8);
    const TextLine& now = m_nowLine.fitted(
        G::nowLine(m_status, [this](Date date) { return m_model.timeText(date); }), UiFont::font(13), G::centreWidth,
        0.8);

    QFont numberFont = UiFont::font(52, QFont::DemiBold);
    numberFont.setLetterSpacing(QFont::AbsoluteSpacing, -1.8);
    const QFont unitFont = UiFont::font(20, QFont::DemiBold);
    const QString hoursUnit
        = QCoreApplication::translate("PrayerDial", "h", "Hours, after the number in the Today dial countdown");
    const QString minutesUnit
        = QCoreApplication::translate("PrayerDial", "m", "Minutes, after the number in the Today dial countdown");

    // The countdown's row as it stands now and, while it changes, as it stood before: each
    // number and unit with its place from the row's leading edge. A number in both rolls (or
    // cross-fades) and slides to its new place; one that comes or goes fades where it stands.
    struct Placed {
        const TextLine* text = nullptr;
        double offset = 0;
    };
    struct Row {
        std::array<Placed, 4> pieces{};
        double width = 0;
    };
    // Slots 0 to 3 are the hours, their unit, the minutes and their unit. A part that isn't shown
    // leaves its slots without text, which later tells what comes or goes. If the hours are 30
    // wide and their unit 12, the unit starts at 34 and the minutes at 34 + 12 + 8 = 54.
    const auto layRow = [](const G::HoursAndMinutes& value, const std::array<const TextLine*, 4>& texts) {
        Row row;
        double x = 0;
        const auto place = [&](std::size_t slot, double before) {
            x += before;
            row.pieces[slot] = {texts[slot], x};
            x += texts[slot]->width();
        };
        if (G::showsHours(value)) {
            place(0, 0);
            place(1, 4);
        }
        if (G::showsMinutes(value)) {
            place(2, G::showsHours(value) ? 8 : 0);
            place(3, 2);
        }
        row.width = x;
        return row;
    };
    const double roll = m_roll->value();
    const bool rolling = roll < 1;
    const TextLine& hoursUnitLine = m_countdown[1].line(hoursUnit, unitFont);
    const TextLine& minutesUnitLine = m_countdown[3].line(minutesUnit, unitFont);
    const Row current = layRow(left,
        {&m_countdown[0].line(G::number(left.hours), numberFont, true), &hoursUnitLine,
            &m_countdown[2].line(G::number(left.minutes), numberFont, true), &minutesUnitLine});
    // The outgoing numbers have text slots of their own, because the old and new number are drawn
    // in the same frame. The units read the same in both rows and are shared. At rest the row
    // before is the current one, so every piece stands still.
    const Row before = rolling ? layRow(m_previousLeft,
                                     {&m_rollingOut[0].line(G::number(m_previousLeft.hours), numberFont, true),
                                         &hoursUnitLine,
                                         &m_rollingOut[1].line(G::number(m_previousLeft.minutes), numberFont, true),
                                         &minutesUnitLine})
                               : current;
    double rowAscent = 0;
    double rowDescent = 0;
    // Measures both rows, so that the lines above and below don't shift while a taller or shorter
    // piece leaves.
    for (const Row* row : {&current, &before}) {
        for (const Placed& piece : row->pieces) {
            if (piece.text) {
                rowAscent = std::max(rowAscent, piece.text->ascent());
                rowDescent = std::max(rowDescent, piece.text->descent());
            }
        }
    }
    // The number's line box is taller than its digits; the block is laid out on the boxes.
    const double spacing = 2;
    const double total = heading.height() + spacing + rowAscent + rowDescent + spacing + now.height();
    double y = G::centre.y() - total / 2;

    painter.setPen(AppTheme::secondaryText.color(appearance));
    heading.draw(painter, QPointF(G::centre.x() - heading.width() / 2, y + heading.ascent()));
    y += heading.height() + spacing;

    const double baseline = y + rowAscent;
    // A piece's left edge in a row centred on the dial, laid out in the user's direction.
    const auto leftOf = [&](const Row& row, const Placed& piece) {
        // Offsets count from the leading edge, so here they run leftwards from the row's right
        // edge, and the piece's own width is taken off to reach its left side.
        return rightToLeft ? G::centre.x() + row.width / 2 - piece.offset - piece.text->width()
                           : G::centre.x() - row.width / 2 + piece.offset;
    };
    const double opacity = painter.opacity();
    const auto draw = [&](const TextLine& text, double x, double dy, double alpha) {
        // Multiplied by the opacity of the whole centre, so a roll during the fade-in stays as
        // faint as the rest: 0.5 of 0.5 gives 0.25.
        painter.setOpacity(opacity * std::clamp(alpha, 0.0, 1.0));
        text.draw(painter, QPointF(x, baseline + dy));
    };
    for (std::size_t slot = 0; slot < current.pieces.size(); ++slot) {
        const bool unit = slot % 2 == 1;
        painter.setPen((unit ? AppTheme::secondaryText : AppTheme::text).color(appearance));
        const Placed& shownPiece = current.pieces[slot];
        const Placed& wasPiece = before.pieces[slot];
        if (shownPiece.text && wasPiece.text) {
            const double from = leftOf(before, wasPiece);
            // A piece in both rows slides as the row's width changes: from 100 to 110 it is at 105
            // when the roll is at 0.5. Units only slide, and never ask for a roll frame.
            const double x = from + (leftOf(current, shownPiece) - from) * roll;
            const auto part = slot < 2 ? PrayerDialMotion::CountdownPart::hours : PrayerDialMotion::CountdownPart::minutes;
            const std::optional<RollFrame> frame = unit ? std::nullopt : rollFrame(part);
            if (frame) {
                draw(*wasPiece.text, x, frame->outgoingY, frame->outgoingOpacity);
                draw(*shownPiece.text, x, frame->incomingY, frame->incomingOpacity);
            } else {
                draw(*shownPiece.text, x, 0, 1);
            }
        } else if (shownPiece.text) {
            // A piece found only in the new row has no earlier place to slide from, so it fades in
            // where it will stay; the branch below fades out a leaving piece at its old place.
            draw(*shownPiece.text, leftOf(current, shownPiece), 0, roll);
        } else if (wasPiece.text) {
            draw(*wasPiece.text, leftOf(before, wasPiece), 0, 1 - roll);
        }
    }
    // The last piece drawn has left its own opacity on the painter, which the closing line must
    // not take over.
    painter.setOpacity(opacity);
    y += rowAscent + rowDescent + spacing;

    painter.setPen(AppTheme::secondaryText.color(appearance));
    now.draw(painter, QPointF(G::centre.x() - now.width() / 2, y + now.ascent()));
    painter.restore();
}

} // namespace kestrivalon
