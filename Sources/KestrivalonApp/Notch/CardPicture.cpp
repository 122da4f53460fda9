#include "Notch/CardPicture.h"

#include <QWidget>

namespace kestrivalon {

QPixmap cardPicture(QWidget& widget)
{
    // A card squeezed to no size has no picture: painting it into a pixmap of no size only warns.
    if (widget.size().isEmpty()) {
        return {};
    }
    const double ratio = widget.devicePixelRatioF();
    QPixmap picture((QSizeF(widget.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace kestrivalon
