#pragma once

#include <QAccessible>

class QWidget;

namespace kestrivalon {

// Makes assistive technology read a widget that groups a few texts (a row of the privacy pane,
// the onboarding's place card, a column of today's times) as one element: named by its
// accessible name, which the caller keeps to the texts shown, with the role given and none of
// its children, so a screen reader says it once and in one go. Call before assistive technology
// first asks for the widget.
void markAsCombinedElement(QWidget* widget, QAccessible::Role role = QAccessible::StaticText);
// Makes a container of a few controls (the onboarding's two Asr choices) a group named by its
// accessible name, whose controls a screen reader reads as members of it.
void markAsAccessibleGroup(QWidget* widget);

} // namespace kestrivalon
