/*
 * Wraps the application's style and changes one thing: where the title of a right-to-left push
 * button lands beside its icon. `drawControl` recognises such a label and raises a flag while the
 * base style draws it. The base style calls back into `drawItemText` for the title, which reads
 * the flag and pins the alignment; other drawing passes through unchanged.
 */
#include "Design/ButtonLabelStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace kestrivalon {

ButtonLabelStyle::ButtonLabelStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void ButtonLabelStyle::install()
{
    if (qobject_cast<ButtonLabelStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    // A fresh instance of the same style is wrapped, since `setStyle` deletes the application's
    // style it replaces and would take a wrapped one with it.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new ButtonLabelStyle(base));
}

void ButtonLabelStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const bool iconLabel = element == CE_PushButtonLabel && button != nullptr && !button->icon.isNull()
        && !button->text.isEmpty() && button->direction == Qt::RightToLeft;
    if (!iconLabel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The earlier value is put back rather than false, so a nested label drawing leaves the outer
    // one's flag standing.
    const bool outer = m_rightToLeftIconLabel;
    m_rightToLeftIconLabel = true;
    QProxyStyle::drawControl(element, option, painter, widget);
    m_rightToLeftIconLabel = outer;
}

void ButtonLabelStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    if (m_rightToLeftIconLabel && painter->layoutDirection() == Qt::RightToLeft && (flags & Qt::AlignRight)
        && !(flags & Qt::AlignAbsolute)) {
        // The base style measured the rectangle up to the icon's left: the title's right edge
        // belongs there, on the screen's right, not mirrored to the button's left border.
        flags |= Qt::AlignAbsolute;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
}

} // namespace kestrivalon
