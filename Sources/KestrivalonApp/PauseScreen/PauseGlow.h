#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace kestrivalon {

// The soft light of the prayer's tint that rises from above a pause screen's top edge: an
// elliptical gradient 2080 × 1000 centred 100 above the middle of the top edge, the colour
// fading to nothing at 0.72 of the way out, so only its lower part shows.
class PauseGlow {
public:
    PauseGlow() = delete;

    static constexpr double width = 2080;
    static constexpr double height = 1000;
    static constexpr double centreAboveTop = 100;
    static constexpr double fadeStop = 0.72;

    // The ellipse's bounding rectangle for a screen of the size.
    static QRectF ellipse(const QRectF& screen);
    static void paint(QPainter& painter, const QRectF& screen, const QColor& color);
};

} // namespace kestrivalon
