#include "Design/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "Design/BrandMark.h"
#include "Design/Ink.h"

namespace kestrivalon {

namespace {

// Room around the tile, as most icon themes leave it, so the tile does not look larger than its
// neighbours in a dock; none at the smallest sizes, where every pixel counts.
double tileMargin(int size)
{
    return size >= 32 ? size / 16.0 : 0.0;
}

} // namespace

QImage AppIcon::image(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size <= 0) {
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double margin = tileMargin(size);
    const QRectF tile(margin, margin, size - 2 * margin, size - 2 * margin);
    const double radius = tile.width() * 0.225;
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, QColor(0x2C, 0x2C, 0x2E));
    shade.setColorAt(1, Ink::OnBlack::background.color());
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, radius, radius);

    // A hairline edge keeps the black tile apart from a dark panel behind it.
    if (size >= 32) {
        const double edge = size / 256.0;
        painter.setPen(QPen(Ink::OnBlack::border.color(), edge));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(tile.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius, radius);
    }

    const double markSide = tile.width() * 0.62;
    const QRectF mark(tile.center().x() - markSide / 2, tile.center().y() - markSide / 2, markSide, markSide);
    BrandMark::draw(painter, mark, Ink::OnBlack::text.color());
    return image;
}

QIcon AppIcon::icon()
{
    QIcon drawn;
    for (const int size : sizes) {
        drawn.addPixmap(QPixmap::fromImage(image(size)));
    }
    return QIcon::fromTheme(QString::fromLatin1(name), drawn);
}

} // namespace kestrivalon
