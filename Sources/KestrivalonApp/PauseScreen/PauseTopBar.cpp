/*
 * Lays out and paints the strip at the top of a pause screen. The Escape hint is a child widget
 * that resizeEvent places, while the preview badge is only painted: badgeRect measures it and
 * paintEvent draws it there. Both take their side from the layout direction. Without a preview the
 * bar itself paints nothing.
 */
#include "PauseScreen/PauseTopBar.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "Design/AccessibleMarks.h"
#include "Design/Ink.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"
#include "PauseScreen/EscHint.h"

namespace kestrivalon {

namespace {

TextLine badgeLine()
{
    return TextLine(PauseTopBar::badgeText(), UiFont::font(11, QFont::DemiBold));
}

} // namespace

PauseTopBar::PauseTopBar(bool isPreview, QWidget* parent)
    : QWidget(parent)
    , m_isPreview(isPreview)
    , m_escHint(new EscHint(this))
{
    // This covers the child hint too, so clicks on the strip reach what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (isPreview) {
        setAccessibleName(badgeText());
        // The badge is no label widget, so assistive technology learns its text from the bar's own
        // name.
        markAsAccessibleText(this);
    }
}

QString PauseTopBar::badgeText()
{
    return QCoreApplication::translate("PauseTopBar", "Preview · nothing is saved");
}

QRectF PauseTopBar::badgeRect() const
{
    if (!m_isPreview) {
        return {};
    }
    const TextLine badge = badgeLine();
    const double badgeWidth = badge.width() + 2 * badgePadding;
    const double badgeHeight = badge.height() + 2 * badgeVerticalPadding;
    // In a right-to-left bar 600 wide, a badge 150 wide starts at 450; otherwise it starts at 0.
    const double left = layoutDirection() == Qt::RightToLeft ? width() - badgeWidth : 0;
    return {left, (height() - badgeHeight) / 2, badgeWidth, badgeHeight};
}

QSize PauseTopBar::sizeHint() const
{
    const TextLine badge = badgeLine();
    // The taller of hint and badge decides, rounded up so that a fractional text height is not
    // cut.
    const double height = std::max<double>(m_escHint->sizeHint().height(),
        m_isPreview ? badge.height() + 2 * badgeVerticalPadding : 0);
    return {m_escHint->sizeHint().width(), static_cast<int>(std::ceil(height))};
}

void PauseTopBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize hint = m_escHint->sizeHint();
    const int left = layoutDirection() == Qt::RightToLeft ? 0 : width() - hint.width();
    m_escHint->setGeometry(left, (height() - hint.height()) / 2, hint.width(), hint.height());
}

void PauseTopBar::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_isPreview) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    const QRectF badge = badgeRect();
    QPainterPath capsule;
    // A pen 1 wide is centred on its path, so half a point of inset keeps the whole border inside
    // the badge.
    const QRectF inside = badge.adjusted(0.5, 0.5, -0.5, -0.5);
    capsule.addRoundedRect(inside, inside.height() / 2, inside.height() / 2);
    painter.setPen(QPen(Ink::Pause::chipBorder.color(appearance), 1));
    painter.drawPath(capsule);
    painter.setPen(Ink::textSecondary.color(appearance));
    badgeLine().draw(painter, badge, Qt::AlignHCenter);
}

} // namespace kestrivalon
