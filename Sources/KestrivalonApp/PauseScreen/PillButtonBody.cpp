/*
 * Draws a pause-screen button and animates its feedback. Two animations hold values from 0 to 1:
 * enter and leave events drive the hover one, the pressed and released signals the press one. Each
 * change of value asks for a repaint, and paintEvent then reads both through hoverOpacity and
 * scale. The style supplies the font, padding and colours, so the state kept here is about the
 * pointer alone.
 */
#include "PauseScreen/PillButtonBody.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "Design/HitShape.h"
#include "Design/Ink.h"
#include "Design/Motion.h"
#include "Design/TextLine.h"

namespace kestrivalon {

namespace {

// Each new run starts from this value, so leaving halfway through a fade-in turns back from there
// without a jump. An animation that has no value yet counts as 0.
double current(const CurveAnimation* animation)
{
    const QVariant value = animation->currentValue();
    return value.isValid() ? value.toDouble() : 0.0;
}

} // namespace

PillButtonBody::PillButtonBody(const QString& text, PillButtonStyle style, bool reduceMotion, QWidget* parent)
    : QAbstractButton(parent)
    , m_style(style)
    , m_reduceMotion(reduceMotion)
    , m_hover(new CurveAnimation(this))
    , m_press(new CurveAnimation(this))
{
    setText(text);
    setAccessibleName(text);
    // Neither Tab nor a click moves the keyboard focus to the button.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (CurveAnimation* animation : {m_hover, m_press}) {
        animation->setStartValue(0.0);
        animation->setEndValue(0.0);
        connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    // Pressing and hovering run apart, so pressing a hovered button changes only its scale.
    connect(this, &QAbstractButton::pressed, this, [this] {
        // With reduced motion the press value never leaves 0, so the scale stays 1 and the run on
        // release goes from 0 to 0.
        if (!m_reduceMotion) {
            m_press->run(current(m_press), 1, Motion::entrance, PillButtonStyle::feedbackDuration);
        }
    });
    connect(this, &QAbstractButton::released, this, [this] {
        m_press->run(current(m_press), 0, Motion::entrance, PillButtonStyle::feedbackDuration);
    });
}

void PillButtonBody::setLabel(const QString& text)
{
    // The same text again costs no repaint and no new layout.
    if (text == this->text()) {
        return;
    }
    setText(text);
    setAccessibleName(text);
    updateGeometry();
}

double PillButtonBody::hoverOpacity() const
{
    return current(m_hover);
}

double PillButtonBody::scale() const
{
    // Half pressed gives 1 - 0.03 * 0.5 = 0.985; fully pressed gives 0.97.
    return 1 - (1 - PillButtonStyle::pressedScale) * current(m_press);
}

QColor PillButtonBody::labelColor(Appearance appearance) const
{
    const Rgba resting = m_style.foreground(false).resolved(appearance);
    // Only a plain button has two different label colours; for the other kinds this blends a
    // colour with itself.
    return resting.blended(m_style.foreground(true).resolved(appearance), hoverOpacity()).color();
}

QSize PillButtonBody::sizeHint() const
{
    const TextLine label(text(), m_style.font());
    return {static_cast<int>(std::ceil(label.width() + 2 * m_style.horizontalPadding())),
        static_cast<int>(PillButtonStyle::height)};
}

void PillButtonBody::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    m_hover->run(current(m_hover), 1, Motion::easeOut, PillButtonStyle::feedbackDuration);
    QAbstractButton::enterEvent(event);
}

void PillButtonBody::leaveEvent(QEvent* event)
{
    m_hovering = false;
    m_hover->run(current(m_hover), 0, Motion::easeOut, PillButtonStyle::feedbackDuration);
    QAbstractButton::leaveEvent(event);
}

bool PillButtonBody::hitButton(const QPoint& position) const
{
    // The test uses the full rectangle, not the shrunken drawing, so a press near the edge stays
    // on the button while it shrinks.
    return HitShape::insideCapsule(rect(), position);
}

void PillButtonBody::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    const QRectF bounds(rect());
    const double factor = scale();
    // The scaling is wrapped in two moves so that the button shrinks towards its centre; scaling
    // alone would pull it to the top left corner.
    painter.translate(bounds.center());
    painter.scale(factor, factor);
    painter.translate(-bounds.center());

    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, m_style.fill().color(appearance));
    const double hover = hoverOpacity();
    if (hover > 0) {
        QColor layer = Ink::Pause::hover.color(appearance);
        // The hover value multiplies the ink's own alpha: an alpha of 0.1 is painted as 0.05
        // halfway through the fade.
        layer.setAlphaF(static_cast<float>(layer.alphaF() * hover));
        painter.fillPath(capsule, layer);
    }
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(labelColor(appearance));
    TextLine(text(), m_style.font()).draw(painter, bounds, Qt::AlignHCenter);
}

} // namespace kestrivalon
