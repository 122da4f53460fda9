#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace kestrivalon {

// Where a kept image may stand in for painting: the rectangle's device pixels, when the painter
// maps it onto whole device pixels with one plain scale (neither rotated, sheared nor stretched
// unevenly); nothing otherwise.
struct KeptImagePlacement {
    QSize pixels;
    double ratio = 1;
};
std::optional<KeptImagePlacement> keptImagePlacement(const QPainter& painter, const QRectF& rect);

// A drawing that a widget keeps as device pixels between paints, drawn again only when what it
// shows (its key) or its pixel size changes: a repaint then costs one image draw, pixel for pixel.
// The key names everything the drawing reads; a kept image is never stale as long as it does.
template <typename Key>
class KeptImage {
public:
    // Draws the rectangle's drawing through the kept image, made anew by `draw` (which paints
    // in the rectangle's own coordinates, its top-left corner at the origin) when the key or the
    // placement changed. False when the painter's pixels do not line up with an image's: the
    // caller then paints directly.
    bool paint(QPainter& painter, const QRectF& rect, const Key& key, const std::function<void(QPainter&)>& draw)
    {
        const std::optional<KeptImagePlacement> placement = keptImagePlacement(painter, rect);
        if (!placement) {
            return false;
        }
        if (placement->pixels.isEmpty()) {
            return true;
        }
        if (!m_key || !(*m_key == key) || m_image.size() != placement->pixels
            || m_image.devicePixelRatio() != placement->ratio) {
            m_key.reset();
            m_image = QImage(placement->pixels, QImage::Format_ARGB32_Premultiplied);
            m_image.setDevicePixelRatio(placement->ratio);
            m_image.fill(Qt::transparent);
            QPainter layer(&m_image);
            layer.setRenderHint(QPainter::Antialiasing);
            draw(layer);
            m_key = key;
        }
        painter.drawImage(rect.topLeft(), m_image);
        return true;
    }

    // Drops the image (for a drawing that is not kept for a while, such as one in motion).
    void clear()
    {
        m_key.reset();
        m_image = QImage();
    }

private:
    std::optional<Key> m_key;
    QImage m_image;
};

} // namespace kestrivalon
