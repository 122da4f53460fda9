/*
 * Builds the notch outline as one closed path and paints and hit-tests capsules. The outline is
 * traced clockwise from the top left, and the corner helper continues from wherever the path
 * stands, so the order of the segments matters. Lengths are clamped to the rectangle before any
 * drawing, because an animation may pass sizes too small for the full shape; such sizes fall back
 * to the plain one.
 */
#include "Notch/NotchShape.h"

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QPainter>

namespace kestrivalon {

namespace {

// From the current point, a line toward `corner` and a quarter circle of the radius that turns
// toward `next`, tangent to both lines (the corners here are all right angles).
void arcThroughCorner(QPainterPath& path, QPointF corner, QPointF next, double radius)
{
    if (radius <= 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF current = path.currentPosition();
    const auto unit = [](QPointF vector) {
        const double length = std::hypot(vector.x(), vector.y());
        return length > 0 ? vector / length : QPointF();
    };
    // Both unit vectors point away from the corner, so their sum leads to the circle's centre. For
    // corner (100, 50), current point (100, 40), next (90, 50) and radius 10, the arc runs from
    // (100, 40) to (90, 50) around (90, 40).
    const QPointF in = unit(current - corner);
    const QPointF out = unit(next - corner);
    const QPointF start = corner + in * radius;
    const QPointF end = corner + out * radius;
    const QPointF centre = corner + (in + out) * radius;
    path.lineTo(start);
    // Qt's angles run counter-clockwise from three o'clock with y pointing up.
    const auto angle = [&](QPointF point) {
        return std::atan2(-(point.y() - centre.y()), point.x() - centre.x()) * 180 / M_PI;
    };
    double sweep = angle(end) - angle(start);
    // atan2 jumps between 180 and -180, so the raw difference can describe the long way round. A
    // start at -180 and an end at 90 give 270, which becomes -90, the quarter turn wanted.
    while (sweep > 180) {
        sweep -= 360;
    }
    while (sweep <= -180) {
        sweep += 360;
    }
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), angle(start), sweep);
}

} // namespace

QPainterPath NotchShape::plainPath(const QRectF& rect, double radius)
{
    const double r = std::max(0.0, std::min({rect.height() / 2, rect.width() / 2, radius}));
    QPainterPath path;
    path.moveTo(rect.left(), rect.top());
    path.lineTo(rect.right(), rect.top());
    path.lineTo(rect.right(), rect.bottom() - r);
    arcThroughCorner(path, rect.bottomRight(), {rect.right() - r, rect.bottom()}, r);
    path.lineTo(rect.left() + r, rect.bottom());
    arcThroughCorner(path, rect.bottomLeft(), {rect.left(), rect.bottom() - r}, r);
    path.closeSubpath();
    return path;
}

QPainterPath NotchShape::path(const QRectF& rect) const
{
    const double s = std::max(0.0, std::min(rect.width() / 2, shoulder));
    double r = std::max(0.0, std::min({rect.height() / 2, rect.width() / 2, bottomRadius}));
    // Without a shoulder or a strip there is no step to draw, so the full rectangle is used.
    if (s <= 0.25 || stripHeight <= 0) {
        return plainPath(rect, r);
    }
    const double y1 = rect.top() + stripHeight;
    const double bodyHeight = rect.bottom() - y1;
    // With next to no body only the strip is left, so the shoulders are cut off both sides.
    if (bodyHeight <= 0.5) {
        return plainPath(rect.adjusted(s, 0, -s, 0), r);
    }
    // c rounds the shoulder's outer corner and t the inner one; t + c never exceeds s, so the edge
    // between them cannot run backwards. A shoulder of 20, strip of 32 and body of 100 give c = 10
    // and t = 8, with 2 points straight.
    const double c = std::min({bodyHeight / 2, s / 2, 10.0});
    const double t = std::min({stripHeight / 2, 8.0, s - c});
    // The bottom corner shares the body's side with c, so it gets only the height c leaves.
    r = std::min(r, std::max(0.0, bodyHeight - c));
    const double x1 = rect.left() + s;
    const double x2 = rect.right() - s;
    const double minX = rect.left();
    const double maxX = rect.right();
    const double minY = rect.top();
    const double maxY = rect.bottom();

    QPainterPath path;
    path.moveTo(x1, minY);
    path.lineTo(x2, minY);
    path.lineTo(x2, y1 - t);
    arcThroughCorner(path, {x2, y1}, {x2 + t, y1}, t);
    path.lineTo(maxX - c, y1);
    arcThroughCorner(path, {maxX, y1}, {maxX, y1 + c}, c);
    path.lineTo(maxX, maxY - r);
    arcThroughCorner(path, {maxX, maxY}, {maxX - r, maxY}, r);
    path.lineTo(minX + r, maxY);
    arcThroughCorner(path, {minX, maxY}, {minX, maxY - r}, r);
    path.lineTo(minX, y1 + c);
    arcThroughCorner(path, {minX, y1}, {minX + c, y1}, c);
    path.lineTo(x1 - t, y1);
    arcThroughCorner(path, {x1, y1}, {x1, y1 - t}, t);
    path.closeSubpath();
    return path;
}

namespace {

QPainterPath capsulePath(const QRectF& rect)
{
    QPainterPath path;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

void NotchShape::fillCapsule(QPainter& painter, const QRectF& rect, const QColor& color)
{
    if (rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    painter.fillPath(capsulePath(rect), color);
}

bool NotchShape::capsuleContains(const QRectF& rect, const QPointF& point)
{
    // Tests the very path that fillCapsule() paints, so clicks and pixels agree.
    return rect.width() > 0 && rect.height() > 0 && capsulePath(rect).contains(point);
}

} // namespace kestrivalon
