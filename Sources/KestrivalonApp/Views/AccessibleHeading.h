#pragma once

class QWidget;

namespace kestrivalon {

// Marks a title as a heading for screen readers, so that they can jump between a page's titles.
// Qt gives labels the plain text role; this gives the widget the heading role, read with its
// text. Call it before the widget is first shown to assistive technology (best right after
// making it): Qt keeps the accessibility interface it made first.
void markAsAccessibleHeading(QWidget& widget);

} // namespace kestrivalon
