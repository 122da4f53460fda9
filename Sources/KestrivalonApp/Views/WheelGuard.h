#pragma once

#include <QObject>

class QWidget;

namespace kestrivalon {

// A value changes only when the user picks it: the mouse wheel over a control that holds a value
// (a drop-down list, a slider, a spin box, a stepper) scrolls the page around it unless that
// control has the keyboard focus, so scrolling a long pane never changes a setting on the way.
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
