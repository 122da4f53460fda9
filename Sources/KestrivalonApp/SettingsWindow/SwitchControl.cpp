#include "SettingsWindow/SwitchControl.h"

#include <QPainter>

#include "Design/Appearance.h"
#include "Design/Ink.h"

namespace kestrivalon {

SwitchControl::SwitchControl(QWidget* parent, Size size)
    : QAbstractButton(parent)
    , m_size(size)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SwitchControl::sizeHint() const
{
    return m_size == Size::mini ? QSize(26, 15) : QSize(34, 20);
}

void SwitchControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    const QSizeF size = sizeHint();
    const QRectF track(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size);
    const double radius = track.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? Ink::accent.color(appearance) : Ink::track.color(appearance).darker(115));
    painter.drawRoundedRect(track, radius, radius);

    const double inset = 2.0;
    const double knob = track.height() - 2 * inset;
    const bool atRight = isChecked() != (layoutDirection() == Qt::RightToLeft);
    const double x = atRight ? track.right() - inset - knob : track.left() + inset;
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawEllipse(QRectF(x, track.top() + inset + 0.6, knob, knob));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));

    if (hasFocus()) {
        QPen focus(Ink::accent.color(appearance), 1.5);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        painter.setOpacity(0.5);
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), radius + 1.5, radius + 1.5);
    }
}

} // namespace kestrivalon
