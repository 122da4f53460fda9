/*
 * Decides whether a rectangle lands exactly on device pixels, and if so gives the size and scale
 * of an image for it.
 */
#include "Design/KeptImage.h"

#include <cmath>

#include <QPainter>

namespace kestrivalon {

std::optional<KeptImagePlacement> keptImagePlacement(const QPainter& painter, const QRectF& rect)
{
    const QTransform& device = painter.deviceTransform();
    const double ratio = device.m11();
    // A fractional corner would make the image blur: a left edge at 10.5 is refused at ratio 1 but
    // accepted at ratio 2, where it maps to 21.
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < 1e-6; };
    if (device.type() > QTransform::TxScale || ratio <= 0 || device.m22() != ratio) {
        return std::nullopt;
    }
    const QPointF corner = device.map(rect.topLeft());
    if (!whole(corner.x()) || !whole(corner.y())) {
        return std::nullopt;
    }
    // The image covers the rectangle, its last pixels rounded up.
    return KeptImagePlacement{
        QSize(static_cast<int>(std::ceil(rect.width() * ratio - 1e-6)),
            static_cast<int>(std::ceil(rect.height() * ratio - 1e-6))),
        ratio,
    };
}

} // namespace kestrivalon
