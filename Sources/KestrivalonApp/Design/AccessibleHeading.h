#pragma once

class QWidget;

namespace kestrivalon {

// Marks a title as a heading for screen readers, so that they can jump between a page's titles.
// Qt gives labels the plain text role; this gives the widget the heading role, read with its
// text.
void markAsAccessibleHeading(QWidget* widget);

// Whether the widget is marked as a heading: a heading that is also a text stays a heading.
bool isAccessibleHeading(const QWidget* widget);

} // namespace kestrivalon
