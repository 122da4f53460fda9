/*
 * Draws a crescent by cutting one circle out of another, once for each of six pixel sizes, and
 * gathers the pixmaps in a single icon.
 */
#include "App/StatusItemIcon.h"

#include <array>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kestrivalon {

namespace {

QPixmap crescent(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = size;
    QPainterPath disc;
    disc.addEllipse(QRectF(side * 0.12, side * 0.12, side * 0.76, side * 0.76));
    QPainterPath bite;
    bite.addEllipse(QRectF(side * 0.34, side * 0.04, side * 0.66, side * 0.66));
    // The cut circle sits up and to the right, so the crescent is thickest at the lower left.
    const QPainterPath shape = disc.subtracted(bite);
    // The rim grows with the size but stays at least one pixel wide: 1 at 16, 4 at 64.
    painter.setPen(QPen(QColor(0, 0, 0, 170), std::max(1.0, side / 16.0)));
    painter.setBrush(QColor(240, 240, 240));
    painter.drawPath(shape);
    return pixmap;
}

} // namespace

QIcon statusItemIcon()
{
    QIcon icon;
    for (const int size : std::array{16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(crescent(size));
    }
    return icon;
}

} // namespace kestrivalon
