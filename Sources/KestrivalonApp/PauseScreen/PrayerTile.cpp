/*
 * Paints the star tile and runs the drawing of its check. The first show event starts a pause
 * followed by the check's animation, whose values land in m_progress and ask for a repaint;
 * paintEvent hands that progress to the static paint, which cuts the check's line to match. A tile
 * with a symbol never starts the run. The star and check geometry is static and depends only on
 * the rectangle and fraction passed in.
 */
#include "PauseScreen/PrayerTile.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QSequentialAnimationGroup>

#include "Design/Motion.h"
#include "Design/SymbolImage.h"
#include "PauseScreen/PauseInk.h"
#include "PauseScreen/SVGPath.h"

namespace kestrivalon {

namespace {

constexpr const char* starData = "M74 38 L63.45 27.46 L63.46 12.54 L48.54 12.55 L38 2 L27.46 12.55 L12.54 12.54 "
                                 "L12.55 27.46 L2 38 L12.55 48.54 L12.54 63.46 L27.46 63.45 L38 74 L48.54 63.45 "
                                 "L63.46 63.46 L63.45 48.54 Z";

} // namespace

PrayerTile::PrayerTile(Mark mark, AdaptiveColor tint, bool reduceMotion, QWidget* parent)
    : QWidget(parent)
    , m_mark(std::move(mark))
    , m_tint(tint)
    , m_reduceMotion(reduceMotion)
    , m_check(new CurveAnimation)
    , m_checkRun(new QSequentialAnimationGroup(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(sizeHint());
    m_check->setStartValue(0.0);
    m_check->setEndValue(1.0);
    m_check->setCurve(Motion::entrance, checkDuration);
    // The delay is part of the run, so the whole of it can be stepped.
    m_checkRun->addPause(static_cast<int>(checkDelay * 1000));
    m_checkRun->addAnimation(m_check);
    connect(m_check, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

double PrayerTile::checkProgress() const
{
    return m_progress;
}

QAbstractAnimation* PrayerTile::checkAnimation() const
{
    // The run counts as running during its opening pause too, while the progress is still 0.
    return m_checkRun->state() == QAbstractAnimation::Running ? m_checkRun : nullptr;
}

void PrayerTile::finish()
{
    // Called before the first showing, this also keeps showEvent from starting the run later.
    m_drawn = true;
    m_checkRun->stop();
    // Set after the stop, so that it replaces whatever value the run had reached.
    m_progress = 1;
    update();
}

void PrayerTile::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Hiding the tile and showing it again does not replay the check.
    if (m_drawn || !m_mark.isCheck()) {
        return;
    }
    // The check draws itself once, when it is first shown.
    m_drawn = true;
    if (m_reduceMotion) {
        finish();
        return;
    }
    m_checkRun->start();
}

const QPainterPath& PrayerTile::star()
{
    // Parsed on the first call and then shared by every tile.
    static const QPainterPath path = SVGPath::path(starData);
    return path;
}

QPainterPath PrayerTile::starPath(const QRectF& rect)
{
    QTransform transform;
    transform.translate(rect.x(), rect.y());
    // Points are scaled first and then moved. In a 38 × 38 rectangle at (10, 20) the tip (74, 38)
    // becomes (37, 19) and lands on (47, 39).
    transform.scale(rect.width() / side, rect.height() / side);
    return transform.map(star());
}

QPainterPath PrayerTile::checkPath(const QRectF& rect, double fraction)
{
    // In the tile's box of 30 the unit is 1.25, so the check starts at (7.5, 15.625) from the
    // box's corner.
    const double unit = rect.width() / 24;
    const QPointF points[] = {
        {rect.left() + 6 * unit, rect.top() + 12.5 * unit},
        {rect.left() + 10 * unit, rect.top() + 16.5 * unit},
        {rect.left() + 18 * unit, rect.top() + 8 * unit},
    };
    QPainterPath path;
    // Clamping would let NaN through, so a number that is not finite becomes 0 first and gives an
    // empty path.
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    if (fraction <= 0) {
        return path;
    }
    const double first = QLineF(points[0], points[1]).length();
    const double second = QLineF(points[1], points[2]).length();
    // The fraction is of the whole length, so the pen keeps one pace across the corner. The
    // strokes are about 5.66 and 11.67 units long: at 0.5, 8.66 units are drawn, the whole first
    // stroke and about 26 % of the second.
    double left = fraction * (first + second);
    path.moveTo(points[0]);
    if (left <= first) {
        path.lineTo(QLineF(points[0], points[1]).pointAt(left / first));
        return path;
    }
    path.lineTo(points[1]);
    left -= first;
    // The cap keeps a rounding error from carrying the line past its last point.
    path.lineTo(QLineF(points[1], points[2]).pointAt(std::min(1.0, left / second)));
    return path;
}

void PrayerTile::paint(QPainter& painter, const QRectF& rect, const Mark& mark, AdaptiveColor tint,
    Appearance appearance, double checkProgress)
{
    // The painter is the caller's, so its pen and render hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = starPath(rect);
    painter.fillPath(outline, PauseInk::alpha(tint, 0.16, 0.20).color(appearance));
    QPen edge(PauseInk::alpha(tint, 0.45, 0.45).color(appearance), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    edge.setMiterLimit(10);
    painter.strokePath(outline, edge);
    const QColor markColor = PauseInk::mark(tint).color(appearance);
    const QPointF centre = rect.center();
    if (mark.isCheck()) {
        // The box is centred in the star whatever the rectangle's size, but its side stays 30;
        // only the star scales.
        const QRectF box(centre.x() - checkSide / 2, centre.y() - checkSide / 2, checkSide, checkSide);
        // Always left to right: a check is never mirrored.
        QPen pen(markColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(checkPath(box, checkProgress), pen);
    } else {
        const double symbolSide = symbolSize * SymbolImage::squareScale;
        const QRectF box(centre.x() - symbolSide / 2, centre.y() - symbolSide / 2, symbolSide, symbolSide);
        SymbolImage::paint(painter, mark.symbol, markColor, box);
    }
    painter.restore();
}

QSize PrayerTile::sizeHint() const
{
    return {static_cast<int>(side), static_cast<int>(side)};
}

void PrayerTile::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, side, side), m_mark, m_tint, appearanceOf(*this), checkProgress());
}

} // namespace kestrivalon
