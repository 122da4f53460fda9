#include "Design/ButtonMotion.h"

#include <QAbstractButton>
#include <QEvent>

#include "Design/Motion.h"

namespace kestrivalon {

ButtonMotion::ButtonMotion(QAbstractButton* button)
    : QObject(button)
    , m_hover(new MovingValue(0, [button] { button->update(); }, this))
    , m_press(new MovingValue(0, [button] { button->update(); }, this))
{
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::pressed, this, [this] { m_press->moveTo(1, pressMovement()); });
    connect(button, &QAbstractButton::released, this, [this] { m_press->moveTo(0, pressMovement()); });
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
    return m_hover->value();
}

double ButtonMotion::press() const
{
    return m_press->value();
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
