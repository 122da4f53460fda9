/*
 * Turns a button's pointer and press events into two eased values, and the press value into a
 * painter scale. Enter and Leave drive the hover through an event filter, the pressed and released
 * signals drive the press, and their steps ask the button to repaint. Only the constructor without
 * a look follows the hover; `pressable` builds the press-only kind.
 */
#include "Design/ButtonMotion.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace kestrivalon {

ButtonMotion::ButtonMotion(QAbstractButton* button)
    : ButtonMotion(button, Press{.scale = 0.97, .movement = pressMovement()})
{
    m_hover = new MovingValue(0, [button] { button->update(); }, this);
    button->setAttribute(Qt::WA_Hover);
    // The filter is installed only here, after `m_hover` exists, so `eventFilter` can use it
    // unchecked.
    button->installEventFilter(this);
}

ButtonMotion::ButtonMotion(QAbstractButton* button, Press press)
    : QObject(button)
    , m_button(button)
    , m_look(press)
    , m_press(new MovingValue(0, [button] { button->update(); }, this))
{
    connect(button, &QAbstractButton::pressed, this, [this] { m_press->moveTo(1, m_look.movement); });
    connect(button, &QAbstractButton::released, this, [this] { m_press->moveTo(0, m_look.movement); });
}

ButtonMotion* ButtonMotion::pressable(QAbstractButton* button, double scale)
{
    return new ButtonMotion(button, pressableLook(scale));
}

ButtonMotion::Press ButtonMotion::pressableLook(double scale)
{
    return {.scale = scale, .movement = Movement::along(Motion::easeOut, 0.12)};
}

Movement ButtonMotion::hoverMovement()
{
    return Movement::along(Motion::easeOut, 0.15);
}

Movement ButtonMotion::pressMovement()
{
    return Movement::along(Motion::easeOut, 0.1);
}

double ButtonMotion::hover() const
{
    return m_hover ? m_hover->value() : 0;
}

double ButtonMotion::press() const
{
    return m_press->value();
}

double ButtonMotion::pressScale() const
{
    // With a scale of 0.97, a press of 0.5 gives 1 − 0.03 × 0.5 = 0.985.
    return 1 - (1 - m_look.scale) * m_press->value();
}

// The transform stays on the painter: whatever is drawn afterwards is scaled too, until the caller
// restores it.
void ButtonMotion::applyPress(QPainter& painter) const
{
    const double scale = pressScale();
    if (scale != 1) {
        // Taken in floating point: a width of 100 centres at 50, where the integer rectangle would
        // give 49.
        const QPointF centre = QRectF(m_button->rect()).center();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
    }
}

bool ButtonMotion::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        m_hover->moveTo(1, hoverMovement());
    } else if (event->type() == QEvent::Leave) {
        m_hover->moveTo(0, hoverMovement());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kestrivalon
