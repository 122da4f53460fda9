#include "SettingsWindow/SwitchControl.h"

#include <QPainter>

#include "Design/Appearance.h"
#include "Design/FocusRing.h"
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
    const double room = 2 * FocusRing::margin;
    const QSizeF track = trackSize();
    return QSizeF(track.width() + room, track.height() + room).toSize();
}

QSizeF SwitchControl::trackSize() const
{
    return m_size == Size::mini ? QSizeF(26, 15) : QSizeF(34, 20);
}

QRectF SwitchControl::trackRect() const
{
    // The focus ring goes around the track, so the track stands clear of the widget's edges by the
    // ring's margin whatever size the switch is given, and shrinks rather than lose the ring.
    const QRectF room = QRectF(rect()).adjusted(FocusRing::margin, FocusRing::margin, -FocusRing::margin, -FocusRing::margin);
    QSizeF size = trackSize();
    if (size.width() > room.width() || size.height() > room.height()) {
        size.scale(room.size(), Qt::KeepAspectRatio);
    }
    return {QPointF(room.center().x() - size.width() / 2, room.center().y() - size.height() / 2), size};
}

void SwitchControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    if (!isEnabled()) {
        painter.setOpacity(0.45);
    }
    const QRectF track = trackRect();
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

    FocusRing::paintAround(painter, *this, track, radius);
}

} // namespace kestrivalon
