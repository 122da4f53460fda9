#include "Design/WidgetFade.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "Design/Motion.h"

namespace kestrivalon {

WidgetFade::WidgetFade(QWidget* widget, bool shown)
    : QObject(widget)
    , m_widget(widget)
    , m_shown(shown)
    , m_opacity(new MovingValue(shown ? 1 : 0, [this] { apply(); }, this))
{
    widget->setVisible(shown);
}

void WidgetFade::setOpacity(QWidget* widget, double opacity)
{
    if (opacity >= 1) {
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(std::max(opacity, 0.0));
}

void WidgetFade::setShown(bool shown, const Movement& movement, bool animate)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    if (shown) {
        m_widget->setVisible(true);
    }
    if (animate) {
        m_opacity->moveTo(shown ? 1 : 0, movement);
    } else {
        m_opacity->jumpTo(shown ? 1 : 0);
    }
    apply();
}

void WidgetFade::apply()
{
    const double opacity = m_opacity->value();
    if (!m_shown && opacity <= 0) {
        // Gone at rest: hidden, and without an effect left behind (an opacity effect at rest
        // keeps a widget from drawing in a grab and costs every paint an offscreen pass).
        m_widget->setGraphicsEffect(nullptr);
        if (!m_widget->isHidden()) {
            m_widget->setVisible(false);
            if (m_gone) {
                m_gone();
            }
        }
        return;
    }
    setOpacity(m_widget, opacity);
}

} // namespace kestrivalon
