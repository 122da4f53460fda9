#pragma once

#include <QAccessible>

class QWidget;

namespace kestrivalon {

// What assistive technology finds of a widget that Qt would give only a plain client area's role.
// `element` makes it one element read by its accessible name, its child widgets left out: a row
// whose texts read as one line (a coming day, a privacy row, a column of today's times, the
// onboarding's place card), a drawing read as its summary, a symbol, a separator (which has no
// name and is passed over). `container` gives the role and keeps the children: a window, a group
// of choices named by its accessible name.
enum class AccessibleParts { element, container };
void setAccessibleRole(QWidget* widget, QAccessible::Role role, AccessibleParts parts = AccessibleParts::element);

} // namespace kestrivalon
