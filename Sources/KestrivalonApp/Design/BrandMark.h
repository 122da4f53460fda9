#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace kestrivalon {

// The eight-pointed star of two squares laid over each other, one turned by 45 degrees, as the
// largest such star centred in a rectangle, its first point straight up.
class RubAlHizb {
public:
    RubAlHizb() = delete;

    // The inner corners lie at 0.765 of the points' radius.
    static constexpr double innerRadiusRatio = 0.765;

    static QPainterPath path(const QRectF& rect);
};

// The application's mark: a crescent opening toward its upper right, where the star sits. Drawn
// from its design, a 1024-unit square with y growing downward, of which the box (238, 316,
// 502 × 502) is fitted into the target rectangle.
class BrandMark {
public:
    BrandMark() = delete;

    // The mark fitted and centred in the rectangle: crescent and star as one path.
    static QPainterPath path(const QRectF& rect);
    // Fills the mark into the rectangle in the colour.
    static void draw(QPainter& painter, const QRectF& rect, const QColor& color);
    // The mark in a square image `height` points wide at the device pixel ratio.
    static QImage image(double height, const QColor& color, double devicePixelRatio);
    // The status item's icon: the mark `height` points tall at 1× and 2×, in the colour. Only its
    // shape counts (a mask), like a template image that the panel may recolour.
    static QIcon menuBarIcon(double height, const QColor& color);
};

} // namespace kestrivalon
