/*
 * Draws a button that shows a symbol alone, in a glyph look or a capsule look. Entering and
 * leaving run one hover value between 0 and 1, and each change repaints. paintEvent() passes look,
 * selection and hover to the two colour functions, which depend on nothing else in the button. The
 * look also sets the size, the clickable area and the length of the hover run.
 */
#include "Notch/NotchIconButton.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "Design/Motion.h"
#include "Design/SymbolImage.h"
#include "Notch/AccessibleSpot.h"
#include "Notch/NotchShape.h"
#include "Notch/NotchTheme.h"

namespace kestrivalon {

namespace {


Rgba mixed(Rgba from, Rgba to, double amount)
{
    return from.blended(to, std::clamp(amount, 0.0, 1.0));
}

} // namespace

NotchIconButton::NotchIconButton(QString symbol, const QString& label, Look look, QWidget* parent)
    : QAbstractButton(parent)
    , m_symbol(std::move(symbol))
    , m_look(look)
    , m_hover(new CurveAnimation(this))
{
    installNotchAccessibility();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    // No text is drawn, so the label reaches the user through the tooltip and the accessible name.
    setToolTip(label);
    setAccessibleName(label);
    // The size depends on m_look, which the initializer list has already set.
    setFixedSize(sizeHint());
    connect(m_hover, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void NotchIconButton::setSelected(bool selected)
{
    if (selected != m_selected) {
        m_selected = selected;
        // The order matters: Qt ignores setChecked() on a button that is not checkable. The
        // colours follow m_selected, not the checked state.
        setCheckable(selected);
        setChecked(selected);
        update();
    }
}

Rgba NotchIconButton::symbolColor(Look look, bool selected, double hover)
{
    // A glyph brightens with hover whether selected or not; a selected capsule already has the
    // full text colour, so hover adds nothing.
    if (look == Look::glyph) {
        return mixed(Theme::tertiaryText, Theme::primaryText, hover);
    }
    return selected ? Theme::primaryText : mixed(Theme::secondaryText, Theme::primaryText, hover);
}

Rgba NotchIconButton::capsuleColor(Look look, bool selected, double hover)
{
    if (look == Look::glyph) {
        // Alpha 0 makes paintEvent() skip the fill.
        return Rgba{0xFFFFFF, 0};
    }
    if (selected) {
        return Theme::buttonBackground;
    }
    // The fill follows the hover value: half way in, its alpha is 0.035.
    return Rgba{0xFFFFFF, 0.07 * std::clamp(hover, 0.0, 1.0)};
}

bool NotchIconButton::hitButton(const QPoint& pos) const
{
    // A glyph takes clicks in its whole square, the other look only inside its capsule.
    if (m_look == Look::glyph) {
        return rect().contains(pos);
    }
    return NotchShape::capsuleContains(QRectF(rect()), QPointF(pos) + QPointF(0.5, 0.5));
}

QSize NotchIconButton::sizeHint() const
{
    return m_look == Look::glyph ? QSize(24, 24) : QSize(36, 28);
}

void NotchIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double hover = m_hover->currentValue().isValid() ? m_hover->currentValue().toDouble() : 0.0;
    const QRectF bounds = QRectF(rect());
    const Rgba capsule = capsuleColor(m_look, m_selected, hover);
    if (capsule.alpha > 0) {
        QPainterPath path;
        path.addRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        painter.fillPath(path, QColor(capsule));
    }
    const double side = (m_look == Look::glyph ? 12 : 14) * SymbolImage::squareScale;
    SymbolImage::paint(painter, m_symbol, symbolColor(m_look, m_selected, hover),
        QRectF(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
}

void NotchIconButton::enterEvent(QEnterEvent* event)
{
    // Continues from the present value, so crossing the edge quickly causes no jump in colour.
    const double from = m_hover->currentValue().isValid() ? m_hover->currentValue().toDouble() : 0.0;
    m_hover->run(from, 1, Motion::easeOut, m_look == Look::glyph ? 0.12 : 0.15);
    QAbstractButton::enterEvent(event);
}

void NotchIconButton::leaveEvent(QEvent* event)
{
    const double from = m_hover->currentValue().isValid() ? m_hover->currentValue().toDouble() : 0.0;
    m_hover->run(from, 0, Motion::easeOut, m_look == Look::glyph ? 0.12 : 0.15);
    QAbstractButton::leaveEvent(event);
}

} // namespace kestrivalon
