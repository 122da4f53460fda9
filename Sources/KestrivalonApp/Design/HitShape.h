#pragma once

#include <QPoint>
#include <QRect>

namespace kestrivalon {

// The shapes a painted button takes clicks in, for its `hitButton`: a click in a corner that the
// drawn shape leaves out goes past the button, as it looks. A point is a widget's pixel, taken at
// its centre.
namespace HitShape {

// Whether the point lies in the rectangle with its corners rounded by `radius` (no more than half
// its shorter side).
bool insideRoundedRect(const QRect& bounds, double radius, const QPoint& position);
// Whether the point lies in the capsule that fills the rectangle: its round ends included, the
// corners beside them not.
bool insideCapsule(const QRect& bounds, const QPoint& position);

} // namespace HitShape

} // namespace kestrivalon
