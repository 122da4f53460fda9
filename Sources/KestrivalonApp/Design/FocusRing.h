#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace kestrivalon {

// The keyboard's place on a painted control: while the control has the focus, a ring in the
// accent along the inside of its outline, in light and dark alike. The whole ring lies inside the
// outline, so a control whose outline is its own rectangle shows all of it (a ring drawn outside a
// widget is cut away by the widget's edge). A control that draws the accent itself where the ring
// goes passes a colour that stands out from it; a link is underlined instead.
namespace FocusRing {

inline constexpr double width = 2;
// Room a control leaves around an outline whose ring is drawn outside it, as a switch's is.
inline constexpr double margin = 3;

// The ring inside `outline`, a rectangle rounded by `radius` (a capsule or a circle when the
// radius is half its height), when `control` has the focus.
void paint(QPainter& painter, const QWidget& control, const QRectF& outline, double radius);
void paint(QPainter& painter, const QWidget& control, const QRectF& outline, double radius, const QColor& colour);
// The ring just outside `outline`, for a control that keeps `margin` around it.
void paintAround(QPainter& painter, const QWidget& control, const QRectF& outline, double radius);
// A link's form: a line from `from` to `to` under its text.
void underline(QPainter& painter, const QWidget& control, QPointF from, QPointF to);

} // namespace FocusRing

} // namespace kestrivalon
