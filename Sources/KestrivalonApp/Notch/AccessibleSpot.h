#pragma once

#include <functional>

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace kestrivalon {

// A painted part of a notch card that assistive technology sees as an element of its own (a
// prayer's column, the calendar badge, the tasbih phrase), and that can carry a tooltip: a child
// widget over the painted part that draws nothing. It takes no focus and no click: a press goes
// on to the card and from there to the root view.
class AccessibleSpot : public QWidget {
    Q_OBJECT

public:
    AccessibleSpot(QAccessible::Role role, QWidget* parent);

    QAccessible::Role role() const { return m_role; }
    // What the element holds, read after its name: "Prayed" on a marked prayer's column.
    const QString& value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    // The element's one action, under its name; none while `run` is empty.
    const QString& actionName() const { return m_actionName; }
    void setAction(const QString& name, std::function<void()> run);
    void runAction() const;

private:
    QAccessible::Role m_role;
    QString m_value;
    QString m_actionName;
    std::function<void()> m_action;
};

// Gives the notch's spots, its resting ears, its icon buttons and its cards that say something
// their elements; once per process, before the first is asked for.
void installNotchAccessibility();

} // namespace kestrivalon
