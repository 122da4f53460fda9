#pragma once

#include <QPainterPath>
#include <QRectF>

class QColor;
class QPainter;

namespace kestrivalon {

// The notch's outline: a top strip level with the camera housing that meets the screen's top
// edge with square corners, and a body below it, rounded at the bottom, which may reach
// `shoulder` points beyond the strip on each side. Lengths in points; `bottomRadius` and
// `shoulder` are what an animation moves.
struct NotchShape {
    double bottomRadius = 10;
    double shoulder = 0;
    double stripHeight = 0;

    QPainterPath path(const QRectF& rect) const;
    // The rectangle with square top corners and rounded bottom corners.
    static QPainterPath plainPath(const QRectF& rect, double radius);
    // Fills the rectangle as a capsule (ends rounded by half its shorter side); an empty
    // rectangle paints nothing.
    static void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& color);
    // Whether the point lies on that capsule: a capsule button takes only the clicks on itself,
    // and one just outside its rounded ends goes on to the card under it.
    static bool capsuleContains(const QRectF& rect, const QPointF& point);

    friend bool operator==(const NotchShape&, const NotchShape&) = default;
};

} // namespace kestrivalon
