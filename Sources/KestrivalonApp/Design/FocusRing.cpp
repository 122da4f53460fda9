/*
 * Draws the focus mark of painted controls, and nothing for a control without focus. `paint` keeps
 * the ring inside the outline, `paintAround` sets it outside, and `underline` draws a line
 * instead. Both rings go through `stroke`, which expects the centre line of the pen, and the
 * painter's state is restored after drawing.
 */
#include "Design/FocusRing.h"

#include <algorithm>

#include <QPainter>
#include <QWidget>

#include "Design/Appearance.h"
#include "Design/Ink.h"

namespace kestrivalon::FocusRing {

namespace {

QColor accentOf(const QWidget& control)
{
    return Ink::accent.color(appearanceOf(control));
}

void stroke(QPainter& painter, const QRectF& centreLine, double radius, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Full opacity whatever the caller has set, so the ring does not fade with a dimmed control.
    painter.setOpacity(1);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    // A radius smaller than the inset would turn negative; the ring then gets square corners.
    const double corner = std::max(0.0, radius);
    painter.drawRoundedRect(centreLine, corner, corner);
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const QWidget& control, const QRectF& outline, double radius)
{
    paint(painter, control, outline, radius, accentOf(control));
}

void paint(QPainter& painter, const QWidget& control, const QRectF& outline, double radius, const QColor& colour)
{
    if (control.hasFocus()) {
        // The pen straddles its line, so half a width inward puts the ring's outer edge on the
        // outline. The radius shrinks by the same amount to keep the corners concentric.
        const double half = width / 2;
        stroke(painter, outline.adjusted(half, half, -half, -half), radius - half, colour);
    }
}

void paintAround(QPainter& painter, const QWidget& control, const QRectF& outline, double radius)
{
    if (control.hasFocus()) {
        // A hair of space between the outline and the ring, so the ring reads on an outline
        // filled with the accent too.
        const double out = 1 + width / 2;
        // The ring's inner edge lies 1 outside the outline and its outer edge 1 + `width`, so the
        // control needs that much room around the outline.
        stroke(painter, outline.adjusted(-out, -out, out, out), radius + out, accentOf(control));
    }
}

void underline(QPainter& painter, const QWidget& control, QPointF from, QPointF to)
{
    if (control.hasFocus()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(1);
        // The round caps reach 0.75 past each end point.
        painter.setPen(QPen(accentOf(control), 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        painter.restore();
    }
}

} // namespace kestrivalon::FocusRing
