/*
 * Draws a capsule button whose hover and press states are two separate values moving between 0 and
 * 1. Entering, leaving, pressing and releasing each start a run of one value, and each change of
 * value asks for a repaint. paintEvent() turns the press value into a scale and the hover value
 * into an overlay. Size hints and painting share labelFont(), symbolWidth() and the paddings, so
 * the room asked for agrees with the room drawn in.
 */
#include "Notch/NotchButton.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "Design/Motion.h"
#include "Design/SymbolImage.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "Notch/NotchShape.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {

QFont labelFont()
{
    return UiFont::font(NotchButton::fontSize, QFont::DemiBold);
}

// An animation without a valid value counts as 0, the resting state.
double current(const CurveAnimation* animation)
{
    return animation->currentValue().isValid() ? animation->currentValue().toDouble() : 0.0;
}

} // namespace

NotchButton::NotchButton(const QString& text, bool prominent, std::optional<QColor> tint, QWidget* parent)
    : QAbstractButton(parent)
    , m_prominent(prominent)
    , m_tint(std::move(tint))
    , m_hover(new CurveAnimation(this))
    , m_press(new CurveAnimation(this))
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (CurveAnimation* animation : {m_hover, m_press}) {
        animation->setStartValue(0.0);
        animation->setEndValue(0.0);
        connect(animation, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    connect(this, &QAbstractButton::pressed, this, [this] { animate(m_press, 1, 0.12); });
    connect(this, &QAbstractButton::released, this, [this] { animate(m_press, 0, 0.12); });
}

void NotchButton::setMinimumScale(double scale)
{
    m_minimumScale = scale;
    // minimumSizeHint() depends on the scale, so the layout has to ask for it again.
    updateGeometry();
}

QColor NotchButton::fillColor() const
{
    // The tint matters only to a prominent button; a plain one ignores it.
    if (m_prominent) {
        return m_tint.value_or(QColor(Theme::accent));
    }
    return Theme::buttonBackground;
}

void NotchButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    updateGeometry();
    update();
}

void NotchButton::setLabelColor(std::optional<QColor> color)
{
    m_labelColor = std::move(color);
    update();
}

double NotchButton::symbolWidth() const
{
    // With a symbol this is 12 * 1.2 + 4 = 18.4; without one the spacing goes too.
    return m_symbol.isEmpty() ? 0 : symbolSize * symbolScale + symbolSpacing;
}

QColor NotchButton::labelColor() const
{
    if (m_labelColor) {
        return *m_labelColor;
    }
    return m_prominent ? QColor(Qt::black) : QColor(Theme::primaryText);
}

QSize NotchButton::sizeHint() const
{
    const TextLine label(text(), labelFont());
    // Rounded up so the label keeps its full width: a label of 50.3 without a symbol needs 78.3
    // and gets 79.
    return {static_cast<int>(std::ceil(symbolWidth() + label.width() + 2 * horizontalPadding)),
        static_cast<int>(std::ceil(label.height() + 2 * verticalPadding))};
}

QSize NotchButton::minimumSizeHint() const
{
    const QSize natural = sizeHint();
    // Only the label may shrink; paddings and symbol keep their size. From a natural width of 79
    // the label part is 51, and at a scale of 0.8 the minimum is 40.8 + 28, rounded up to 69.
    const int label = natural.width() - static_cast<int>(2 * horizontalPadding + symbolWidth());
    return {static_cast<int>(std::ceil(label * m_minimumScale + 2 * horizontalPadding + symbolWidth())),
        natural.height()};
}

bool NotchButton::hitButton(const QPoint& pos) const
{
    // Half a pixel is added to test the pixel's centre rather than its top left corner.
    return NotchShape::capsuleContains(QRectF(rect()), QPointF(pos) + QPointF(0.5, 0.5));
}

void NotchButton::animate(CurveAnimation* animation, double to, double seconds)
{
    // Starting from the present value keeps a reversal smooth: a pointer leaving at 0.6 fades from
    // 0.6, not from 1.
    animation->run(current(animation), to, Motion::easeOut, seconds);
}

void NotchButton::enterEvent(QEnterEvent* event)
{
    animate(m_hover, 1, 0.15);
    QAbstractButton::enterEvent(event);
}

void NotchButton::leaveEvent(QEvent* event)
{
    animate(m_hover, 0, 0.15);
    QAbstractButton::leaveEvent(event);
}

void NotchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    const double scale = 1 - (1 - pressedScale) * current(m_press);
    // Moving the centre to the origin and back makes the button shrink about its middle.
    // hitButton() uses the unscaled rectangle, so the clickable area stays the same while pressed.
    painter.translate(bounds.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());

    QPainterPath capsule;
    capsule.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    painter.fillPath(capsule, fillColor());
    const double hover = current(m_hover);
    if (hover > 0) {
        QColor overlay(Qt::white);
        overlay.setAlphaF(static_cast<float>(hoverOverlayOpacity() * hover));
        painter.fillPath(capsule, overlay);
    }
    const double symbolRoom = symbolWidth();
    // The label gets what paddings and symbol leave, and may shrink as far as the minimum scale.
    const TextLine label = TextLine::fitted(text(), labelFont(),
        std::max(0.0, bounds.width() - 2 * horizontalPadding - symbolRoom), m_minimumScale);
    painter.setPen(labelColor());
    if (symbolRoom <= 0) {
        label.draw(painter, bounds, Qt::AlignHCenter);
        return;
    }
    // The symbol leads the label; the pair is centred in the capsule.
    const double pairWidth = symbolRoom + label.width();
    // In bounds 120 wide, a label of 50 makes a pair of 68.4 starting at 25.8, with the label at
    // 44.2. Right to left, the label starts at 25.8 and the symbol at 79.8, which keeps the gap of
    // 4.
    const double start = bounds.center().x() - pairWidth / 2;
    const double side = symbolSize * symbolScale;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const double symbolX = rightToLeft ? start + pairWidth - side : start;
    const double labelX = rightToLeft ? start : start + symbolRoom;
    SymbolImage::paint(painter, m_symbol, labelColor(), QRectF(symbolX, bounds.center().y() - side / 2, side, side));
    label.draw(painter, QRectF(labelX, bounds.top(), label.width(), bounds.height()), Qt::AlignLeft);
}

} // namespace kestrivalon
