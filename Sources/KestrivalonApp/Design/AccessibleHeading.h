#pragma once

class QWidget;

namespace kestrivalon {

// Marks a title as a heading for screen readers, so that they can jump between a page's titles.
// Qt gives labels the plain text role; this gives the widget the heading role, read with its
// text.
void markAsAccessibleHeading(QWidget* widget);

// Marks a painted widget that shows text (a paragraph, a bar read as one sentence) as static text
// for screen readers, read by its accessible name: a plain widget would be announced as a pane. A
// widget also marked as a heading stays a heading.
void markAsAccessibleText(QWidget* widget);

} // namespace kestrivalon
