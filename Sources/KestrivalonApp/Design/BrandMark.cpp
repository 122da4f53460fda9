#include "Design/BrandMark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPixmap>
#include <QTransform>

namespace kestrivalon {

namespace {

// The design box and the three elements, in design units.
constexpr QRectF designBox(238, 316, 502, 502);
constexpr QRectF outerDisc(238, 316, 500, 500);
constexpr QRectF cutOutDisc(360, 290, 424, 424);
constexpr QPointF starCentre(640, 440);
constexpr double starOuterRadius = 100;
constexpr double starInnerRadius = 76.5;

QPainterPath star(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int k = 0; k < 16; ++k) {
        const double angle = (22.5 * k - 90) * std::numbers::pi / 180;
        const double radius = k % 2 == 0 ? outer : inner;
        const QPointF vertex(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (k == 0) {
            path.moveTo(vertex);
        } else {
            path.lineTo(vertex);
        }
    }
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Design units into the rectangle: the design box centred at the largest size that fits.
QTransform designToRect(const QRectF& rect)
{
    const double scale = std::min(rect.height() / designBox.height(), rect.width() / designBox.width());
    QTransform transform;
    transform.translate(rect.left() + (rect.width() - designBox.width() * scale) / 2,
        rect.top() + (rect.height() - designBox.height() * scale) / 2);
    transform.scale(scale, scale);
    transform.translate(-designBox.left(), -designBox.top());
    return transform;
}

} // namespace

QPainterPath RubAlHizb::path(const QRectF& rect)
{
    const double radius = std::min(rect.width(), rect.height()) / 2;
    return star(rect.center(), radius, innerRadiusRatio * radius);
}

QPainterPath BrandMark::path(const QRectF& rect)
{
    QPainterPath outer;
    outer.addEllipse(outerDisc);
    QPainterPath cutOut;
    cutOut.addEllipse(cutOutDisc);
    QPainterPath mark = outer.subtracted(cutOut);
    mark.addPath(star(starCentre, starOuterRadius, starInnerRadius));
    mark.setFillRule(Qt::WindingFill);
    return designToRect(rect).map(mark);
}

void BrandMark::draw(QPainter& painter, const QRectF& rect, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path(rect));
    painter.restore();
}

QImage BrandMark::image(double height, const QColor& color, double devicePixelRatio)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(height * devicePixelRatio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        draw(painter, QRectF(0, 0, pixels, pixels), color);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QIcon BrandMark::menuBarIcon(double height, const QColor& color)
{
    QIcon icon;
    for (const double ratio : {1.0, 2.0}) {
        icon.addPixmap(QPixmap::fromImage(image(height, color, ratio)));
    }
    icon.setIsMask(true);
    return icon;
}

} // namespace kestrivalon
