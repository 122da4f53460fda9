/*
 * Measures and paints a key cap with a line of words beside it. The size hint and the painting
 * build their text lines through the same two helpers, so the space asked for matches what is
 * drawn. Painting places the cap first on the leading side and the words after it, swapping sides
 * in right-to-left.
 */
#include "PauseScreen/EscHint.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include "Design/AccessibleMarks.h"
#include "Design/Ink.h"
#include "Design/TextLine.h"
#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

// Built anew on each call, so the translation in force at that moment is the one measured and
// drawn.
TextLine keyLine()
{
    return TextLine(EscHint::keyText(), UiFont::font(11));
}

TextLine hintLine()
{
    return TextLine(EscHint::hintText(), UiFont::font(12));
}

} // namespace

EscHint::EscHint(QWidget* parent)
    : QWidget(parent)
{
    // Clicks on the hint reach whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(spokenText());
    markAsAccessibleText(this);
}

QString EscHint::keyText()
{
    return QCoreApplication::translate("EscHint", "esc", "Pause screen: the Escape key's cap");
}

QString EscHint::hintText()
{
    return QCoreApplication::translate("EscHint", "always closes this screen", "Pause screen: beside the esc key cap");
}

QString EscHint::spokenText()
{
    return QCoreApplication::translate("EscHint", "Escape always closes this screen");
}

QSize EscHint::sizeHint() const
{
    const double width = keyLine().width() + 2 * keyPadding + spacing + hintLine().width();
    const double height = std::max(keyHeight, hintLine().height());
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void EscHint::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    const Appearance appearance = appearanceOf(*this);
    const TextLine key = keyLine();
    const TextLine hint = hintLine();
    const double keyWidth = key.width() + 2 * keyPadding;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The cap leads, the words follow it.
    const double keyLeft = rightToLeft ? width() - keyWidth : 0;
    const QRectF cap(keyLeft, (height() - keyHeight) / 2, keyWidth, keyHeight);
    QPainterPath border;
    // The 1 wide pen is centred on its path, so the half-pixel inset keeps the border inside the
    // cap: at a height of 16 the path runs from 0.5 to 15.5 and the stroke covers 0 to 16.
    border.addRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), keyRadius, keyRadius);
    painter.setPen(QPen(Ink::Pause::keyBorder.color(appearance), 1));
    painter.drawPath(border);
    painter.setPen(Ink::textSecondary.color(appearance));
    key.draw(painter, cap, Qt::AlignHCenter);
    const double hintLeft = rightToLeft ? 0 : keyWidth + spacing;
    hint.draw(painter, QRectF(hintLeft, 0, hint.width(), height()), Qt::AlignLeft);
}

} // namespace kestrivalon
