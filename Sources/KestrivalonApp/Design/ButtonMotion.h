#pragma once

#include <QObject>

class QAbstractButton;

namespace kestrivalon {

class MovingValue;
struct Movement;

// The eased hover and press of a painted button: each runs from 0 to 1 as the pointer comes in
// (an ease-out of 0.15 s) or the button goes down (0.1 s), and back, repainting the button on
// every step. The button reads `hover()` and `press()` when it paints.
class ButtonMotion : public QObject {
    Q_OBJECT

public:
    explicit ButtonMotion(QAbstractButton* button);

    static Movement hoverMovement();
    static Movement pressMovement();

    double hover() const;
    double press() const;
    MovingValue* hovering() const { return m_hover; }
    MovingValue* pressing() const { return m_press; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MovingValue* m_hover;
    MovingValue* m_press;
};

} // namespace kestrivalon
