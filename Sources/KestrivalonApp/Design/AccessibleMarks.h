#pragma once

#include <functional>

class QAbstractButton;
class QString;
class QWidget;

namespace kestrivalon {

// What a screen reader should know of a widget beyond what Qt's own interfaces tell, given through
// one accessibility factory that answers only for the widgets marked here.

// Keeps a widget out of screen readers' way: a picture that only decorates (an icon beside the
// text that says it), or a text that another element already reads. Its interface says it is not
// shown and has no name and no children.
void hideFromAccessibility(QWidget* widget);

// Gives a painted button a value (the count of a counter): its interface answers it as the
// value, and it stands as the description too, which is what the desktop's screen readers read
// (Qt's bridge to them carries only numeric values). Call again whenever the value changes.
void setAccessibleValue(QAbstractButton* button, const QString& value);

// Makes a widget one text for screen readers (a painted paragraph, a bar read as one sentence, or
// a passage's basmala and verses), where a plain widget would be announced as a pane: named by its
// own accessible name, its child widgets then read on their own, or else by its children's names
// in order, which are then read together, not one by one. A widget also marked as a heading stays
// a heading.
void markAsAccessibleText(QWidget* widget);

// Makes a widget a link for screen readers: the link role, its name, and one press action that
// runs `activate`. The widget's children are read as part of it, not on their own.
void markAsAccessibleLink(QWidget* widget, std::function<void()> activate);

// Makes a widget holding a stepper's two arrow buttons one stepper for screen readers: a spin box
// named `name` over a whole number from `minimum` to `maximum`, which `value` reads and
// `setValue` writes (clamping it), stepped by its increase and decrease actions; the arrows are
// not read on their own.
void markAsAccessibleStepper(QWidget* stepper, const QString& name, int minimum, int maximum,
    std::function<int()> value, std::function<void(int)> setValue);

} // namespace kestrivalon
