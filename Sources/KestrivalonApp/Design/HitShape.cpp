#include "Design/HitShape.h"

#include <algorithm>
#include <cmath>

#include <QRectF>

namespace kestrivalon {

bool HitShape::insideRoundedRect(const QRect& bounds, double radius, const QPoint& position)
{
    if (bounds.isEmpty()) {
        return false;
    }
    const QRectF rect(bounds);
    const double corner = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const QPointF point = QPointF(position) + QPointF(0.5, 0.5);
    // The nearest point of the rectangle inset by the radius: within the radius of it is inside.
    const double x = std::clamp(point.x(), rect.left() + corner, rect.right() - corner);
    const double y = std::clamp(point.y(), rect.top() + corner, rect.bottom() - corner);
    return rect.contains(point) && std::hypot(point.x() - x, point.y() - y) <= corner;
}

bool HitShape::insideCapsule(const QRect& bounds, const QPoint& position)
{
    return insideRoundedRect(bounds, std::min(bounds.width(), bounds.height()) / 2.0, position);
}

} // namespace kestrivalon
