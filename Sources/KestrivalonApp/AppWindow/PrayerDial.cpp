#include "AppWindow/PrayerDial.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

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
constexpr double arcStagger = 0.07;
constexpr double markerDelay = 0.42;
constexpr double markerDuration = 1.1;
constexpr double centreDelay = 0.2;
constexpr double centreDuration = 0.32;
constexpr double drawInLength = markerDelay + markerDuration;
constexpr TimingCurve markerCurve{0.77, 0, 0.175, 1};
constexpr TimingCurve linear{0, 0, 1, 1};
// One arc for each of the day's six events.
constexpr std::size_t periodCount = 6;


} // namespace

PrayerDial::PrayerDial(AppModel& model, PrayerStatus status, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_status(std::move(status))
    , m_reduceMotion(reduceMotion)
    , m_drawIn(new CurveAnimation(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumWidth(340);
    setMaximumWidth(static_cast<int>(G::canvasWidth));
    setAccessibleName(G::accessibilityText(m_status, [this](Date date) { return m_model.timeText(date); }));
    connect(m_drawIn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_time = value.toDouble();
        update();
    });
    connect(&m_model, &AppModel::prayerLogChanged, this, qOverload<>(&QWidget::update));
}

void PrayerDial::setStatus(const PrayerStatus& status)
{
    if (status == m_status) {
        return;
    }
    m_status = status;
    setAccessibleName(G::accessibilityText(m_status, [this](Date date) { return m_model.timeText(date); }));
    update();
}

void PrayerDial::finishDrawIn()
{
    m_drawn = true;
    m_drawIn->stop();
    m_time = drawInLength + 1;
    update();
}

int PrayerDial::heightForWidth(int width) const
{
    return static_cast<int>(std::lround(G::heightForWidth(std::min<double>(width, G::canvasWidth))));
}

QSize PrayerDial::sizeHint() const
{
    return {static_cast<int>(G::canvasWidth), static_cast<int>(G::canvasHeight)};
}

void PrayerDial::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_drawn) {
        return;
    }
    if (m_reduceMotion) {
        finishDrawIn();
        return;
    }
    // The first frame shows the dial before its draw-in; the draw-in starts on the next turn of
    // the event loop, and not at all if the dial is gone by then.
    QTimer::singleShot(0, this, [this] {
        if (m_drawn) {
            return;
        }
        m_drawn = true;
        m_drawIn->run(0, drawInLength, linear, drawInLength);
    });
}

double PrayerDial::elapsed(double delay, double duration) const
{
    return std::clamp((m_time - delay) / duration, 0.0, 1.0);
}

TimeZone PrayerDial::timeZone() const
{
    const auto& location = m_model.settings().location;
    return location ? location->timeZone() : TimeZone::current();
}

bool PrayerDial::arcsAreGrown() const
{
    return elapsed(static_cast<double>(periodCount - 1) * arcStagger, arcDuration) >= 1;
}

void PrayerDial::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TimeZone zone = timeZone();
    const BackdropKey key{
        .appearance = appearanceOf(*this),
        .current = m_status.current ? std::optional(m_status.current->prayer) : std::nullopt,
        .periods = G::periods(m_status.today.events(), zone),
        .numberFont = UiFont::font(10, QFont::DemiBold),
        .locale = QLocale(),
    };
    const double factor = G::scale(width());
    // The canvas is always laid out left to right and scaled about its top-left corner. Its
    // still layer is kept as an image once the arcs have grown: the square around the ticks, in
    // whole widget points.
    const double reach = G::tickOuter + 1;
    const QRectF still(
        QPointF(std::floor((G::centre.x() - reach) * factor), std::floor((G::centre.y() - reach) * factor)),
        QPointF(std::ceil((G::centre.x() + reach) * factor), std::ceil((G::centre.y() + reach) * factor)));
    const bool kept = arcsAreGrown()
        && m_backdrop.paint(painter, still, key, [&](QPainter& layer) {
               layer.translate(-still.topLeft());
               layer.scale(factor, factor);
               paintBackdrop(layer, key);
           });
    painter.scale(factor, factor);
    if (!kept) {
        paintBackdrop(painter, key);
    }
    paintMarker(painter, zone);
    paintLabels(painter, zone);
    paintCentre(painter);
}

void PrayerDial::paintBackdrop(QPainter& painter, const BackdropKey& key) const
{
    const Appearance appearance = key.appearance;
    const std::optional<PrayerName>& current = key.current;
    const PrayerName accentPrayer = current.value_or(PrayerName::sunrise);
    const QRectF ring(G::centre.x() - G::ringRadius, G::centre.y() - G::ringRadius, 2 * G::ringRadius,
        2 * G::ringRadius);

    // Track.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SystemColors::quinaryFill.color(appearance), G::ringWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(ring);

    // Glow of the current prayer.
    if (current && *current != PrayerName::sunrise) {
        QColor glow = Ink::prayerColor(*current).color(appearance);
        glow.setAlphaF(glow.alphaF() * 0.07);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(G::centre, G::glowDiameter / 2, G::glowDiameter / 2);
        painter.setBrush(Qt::NoBrush);
    }

    // Arcs.
    for (std::size_t index = 0; index < key.periods.size(); ++index) {
        const G::Period& period = key.periods[index];
        const double fraction = period.fraction * Motion::entrance.value(elapsed(index * arcStagger, arcDuration));
        if (fraction <= 0) {
            continue;
        }
        QColor colour = G::color(period.prayer).color(appearance);
        if (period.prayer != accentPrayer && period.prayer != PrayerName::sunrise) {
            colour.setAlphaF(colour.alphaF() * 0.42);
        }
        painter.setPen(QPen(colour, G::ringWidth, Qt::SolidLine, Qt::FlatCap));
        // Qt counts angles counter-clockwise in sixteenths of a degree.
        painter.drawArc(ring, static_cast<int>(std::lround(-period.startAngle * 16)),
            static_cast<int>(std::lround(-fraction * 360 * 16)));
    }

    // Ticks and hour numbers at 00, 06, 12 and 18.
    for (const int hour : {0, 6, 12, 18}) {
        const double degrees = G::angle(hour * 60.0);
        painter.setPen(QPen(AppTheme::dim.color(appearance), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(G::point(G::tickInner, degrees), G::point(G::tickOuter, degrees));
        const TextLine number(G::hourMark(hour, key.locale), key.numberFont, true);
        const QPointF at = G::point(G::hourNumberRadius, degrees);
        painter.setPen(AppTheme::tertiaryText.color(appearance));
        number.draw(painter, QPointF(at.x() - number.width() / 2, at.y() + (number.ascent() - number.descent()) / 2));
    }
}

void PrayerDial::paintMarker(QPainter& painter, const TimeZone& zone) const
{
    const Appearance appearance = appearanceOf(*this);
    const PrayerName accentPrayer = m_status.current ? m_status.current->prayer : PrayerName::sunrise;
    const QColor accent = G::color(accentPrayer).color(appearance);
    const double target = G::angle(G::minutesOf(m_status.now, zone));
    const double degrees = 90 + (target - 90) * markerCurve.value(elapsed(markerDelay, markerDuration));
    const QPointF at = G::point(G::ringRadius, degrees);
    const double radius = G::markerDiameter / 2;

    painter.save();
    painter.setPen(Qt::NoPen);
    // A soft shadow: black at 8 %, two pixels of blur, one down.
    for (int step = 0; step < 3; ++step) {
        painter.setBrush(QColor(0, 0, 0, 8 + step * 2));
        painter.drawEllipse(at + QPointF(0, 1), radius + 2 - step, radius + 2 - step);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(accent, 3.5));
    painter.drawEllipse(at, radius - 1.75, radius - 1.75);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(at, 5, 5);
    painter.restore();
}

void PrayerDial::paintLabels(QPainter& painter, const TimeZone& zone)
{
    const Appearance appearance = appearanceOf(*this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const PrayerName accentPrayer = m_status.current ? m_status.current->prayer : PrayerName::sunrise;
    const QFont nameFont = UiFont::font(13, QFont::Medium);
    const QFont timeFont = UiFont::font(13);
    const PrayerLog& log = m_model.prayerLog();
    constexpr double checkSize = 13;
    constexpr double checkSpacing = 4;

    const std::array<PrayerEvent, periodCount> events = m_status.today.events();
    for (std::size_t index = 0; index < events.size(); ++index) {
        const PrayerEvent& event = events[index];
        const double degrees = G::angle(G::minutesOf(event.date, zone));
        const QPointF anchor = G::point(G::labelRadius, degrees);
        const bool marked = G::isMarked(event, m_status.now, log);
        const TextLine& name = m_labelNames[index].line(localizedName(event.prayer), nameFont);
        const TextLine& time = m_labelTimes[index].line(m_model.timeText(event.date), timeFont, true);
        const double firstWidth = name.width() + (marked ? checkSize + checkSpacing : 0);
        const double width = std::max(firstWidth, time.width());
        const double firstHeight = std::max(name.height(), marked ? checkSize : 0.0);
        const double height = firstHeight + time.height();

        double left = anchor.x() - width / 2;
        const G::LabelSide side = G::labelSide(degrees);
        if (side == G::LabelSide::extendsRight) {
            left = anchor.x();
        } else if (side == G::LabelSide::extendsLeft) {
            left = anchor.x() - width;
        }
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
        const QRectF checkRect(rightToLeft ? x + name.width() + checkSpacing : x, firstMiddle - checkSize / 2,
            checkSize, checkSize);
        if (marked) {
            SymbolImage::paint(painter, QStringLiteral("checkmark.circle.fill"), AppTheme::done.color(appearance),
                checkRect);
            if (!rightToLeft) {
                x += checkSize + checkSpacing;
            }
        }
        painter.setPen((event.prayer == accentPrayer ? AppTheme::text : AppTheme::secondaryText).color(appearance));
        name.draw(painter, QPointF(x, firstMiddle + (name.ascent() - name.descent()) / 2));
        painter.setPen(AppTheme::secondaryText.color(appearance));
        time.draw(painter, QPointF(lineLeft(time.width()), top + firstHeight + time.ascent()));
    }
}

void PrayerDial::paintCentre(QPainter& painter)
{
    const double shown = m_reduceMotion ? (m_drawn ? 1.0 : 0.0)
                                        : Motion::entrance.value(elapsed(centreDelay, centreDuration));
    if (shown <= 0) {
        return;
    }
    const Appearance appearance = appearanceOf(*this);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    painter.save();
    painter.setOpacity(shown);
    painter.translate(0, 6 * (1 - shown));

    const G::HoursAndMinutes left = G::hoursAndMinutes(m_status.next.date - m_status.now);
    const bool showMinutes = left.hours == 0 || left.minutes > 0;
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
    struct Piece {
        const TextLine& text;
        double before;
        bool unit;
    };
    std::vector<Piece> pieces;
    if (left.hours >= 1) {
        pieces.push_back({m_countdown[0].line(G::number(left.hours, QLocale()), numberFont, true), 0, false});
        const QString hours
            = QCoreApplication::translate("PrayerDial", "h", "Hours, after the number in the Today dial countdown");
        pieces.push_back({m_countdown[1].line(hours, unitFont), 4, true});
    }
    if (showMinutes) {
        pieces.push_back(
            {m_countdown[2].line(G::number(left.minutes, QLocale()), numberFont, true), pieces.empty() ? 0.0 : 8.0, false});
        const QString minutes
            = QCoreApplication::translate("PrayerDial", "m", "Minutes, after the number in the Today dial countdown");
        pieces.push_back({m_countdown[3].line(minutes, unitFont), 2, true});
    }
    double rowWidth = 0;
    double rowAscent = 0;
    double rowDescent = 0;
    for (const Piece& piece : pieces) {
        rowWidth += piece.before + piece.text.width();
        rowAscent = std::max(rowAscent, piece.text.ascent());
        rowDescent = std::max(rowDescent, piece.text.descent());
    }
    // The number's line box is taller than its digits; the block is laid out on the boxes.
    const double spacing = 2;
    const double total = heading.height() + spacing + rowAscent + rowDescent + spacing + now.height();
    double y = G::centre.y() - total / 2;

    painter.setPen(AppTheme::secondaryText.color(appearance));
    heading.draw(painter, QPointF(G::centre.x() - heading.width() / 2, y + heading.ascent()));
    y += heading.height() + spacing;

    const double baseline = y + rowAscent;
    double x = G::centre.x() + (rightToLeft ? rowWidth / 2 : -rowWidth / 2);
    for (const Piece& piece : pieces) {
        painter.setPen((piece.unit ? AppTheme::secondaryText : AppTheme::text).color(appearance));
        if (rightToLeft) {
            x -= piece.before + piece.text.width();
            piece.text.draw(painter, QPointF(x, baseline));
        } else {
            x += piece.before;
            piece.text.draw(painter, QPointF(x, baseline));
            x += piece.text.width();
        }
    }
    y += rowAscent + rowDescent + spacing;

    painter.setPen(AppTheme::secondaryText.color(appearance));
    now.draw(painter, QPointF(G::centre.x() - now.width() / 2, y + now.ascent()));
    painter.restore();
}

} // namespace kestrivalon
