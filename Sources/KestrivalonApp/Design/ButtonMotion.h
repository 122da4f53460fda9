#pragma once

#include <QObject>

#include "Design/Motion.h"

class QAbstractButton;
class QPainter;

namespace kestrivalon {

// The eased hover and press of a painted button: each runs from 0 to 1 as the pointer comes in
// (an ease-out of 0.15 s) or the button goes down, and back, repainting the button on every step.
// The button reads `hover()` and `press()` when it paints, and draws itself pressed through
// `applyPress`: scaled about its centre, from full size down to the press's scale.
class ButtonMotion : public QObject {
    Q_OBJECT

public:
    // How a button looks pressed: drawn at `scale` about its centre while down, the change
    // easing along `movement` both ways.
    struct Press {
        double scale = 0.97;
        Movement movement;
        friend bool operator==(const Press&, const Press&) = default;
    };

    // Hover and press as the Today page's chips and day rings move: 97 %, an ease-out of 0.1 s.
    explicit ButtonMotion(QAbstractButton* button);
    // The press alone, with its look; the pointer's coming and going changes nothing.
    ButtonMotion(QAbstractButton* button, Press press);
    // The pressed look the devotional pages share (their chips, capsule buttons and counters): the
    // button shrinks to `scale` (0.97 unless given) with an ease-out of 0.12 s. It adds no
    // background, border or hover. The pages' reduce-motion form is the same: the scale is the
    // press's own answer and already a short ease-out.
    static ButtonMotion* pressable(QAbstractButton* button, double scale = 0.97);
    static Press pressableLook(double scale = 0.97);

    static Movement hoverMovement();
    static Movement pressMovement();

    double hover() const;
    double press() const;
    // The scale the button is drawn at now: 1 at rest, the press's scale while down.
    double pressScale() const;
    // Scales the painter about the button's centre to `pressScale()`.
    void applyPress(QPainter& painter) const;
    const Press& pressLook() const { return m_look; }
    // Null when the motion follows no hover.
    MovingValue* hovering() const { return m_hover; }
    MovingValue* pressing() const { return m_press; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
    Press m_look;
    MovingValue* m_hover = nullptr;
    MovingValue* m_press;
};

} // namespace kestrivalon
