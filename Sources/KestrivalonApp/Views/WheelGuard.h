#pragma once

#include <QObject>

class QWidget;

namespace kestrivalon {

// A value changes only when the user picks it: the mouse wheel over a control that holds a value
// (a drop-down list, a slider, a spin box, a stepper) scrolls the page around it and never changes
// the value, focused or not. A drop-down keeps the focus after a pick, so a rule that let a
// focused control take the wheel would let the next scroll of the page rewrite what was picked.
// One filter on the application serves every window; the windows that hold such controls call
// `install()`, which makes it once.
class WheelGuard final : public QObject {
    Q_OBJECT

public:
    static void install();

    // Marks a control of our own that changes its value with the wheel, so that it is guarded
    // as the standard value controls are.
    static void markValueControl(QWidget* control);
    // Whether the wheel would change this widget's value.
    static bool holdsValue(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kestrivalon
