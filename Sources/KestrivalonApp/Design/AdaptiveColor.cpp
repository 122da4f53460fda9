#include "Design/AdaptiveColor.h"

namespace kestrivalon {

QColor Rgba::color() const
{
    QColor colour = QColor::fromRgb(static_cast<QRgb>(rgb));
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

} // namespace kestrivalon
