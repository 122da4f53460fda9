/*
 * Draws one symbol, centred, in a widget that asks for a fixed square. The symbol can be changed
 * later; its size and colour role stay as constructed.
 */
#include "AppWindow/SymbolLabel.h"

#include <cmath>

#include <QPainter>

#include "Design/Appearance.h"
#include "Design/SymbolImage.h"

namespace kestrivalon {

SymbolLabel::SymbolLabel(QString symbol, double size, AdaptiveColor role, QWidget* parent)
    : QWidget(parent)
    , m_symbol(std::move(symbol))
    , m_size(size)
    , m_role(role)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolLabel::setSymbol(const QString& symbol)
{
    if (symbol != m_symbol) {
        m_symbol = symbol;
        update();
    }
}

QSize SymbolLabel::sizeHint() const
{
    // A fractional size is rounded up so the symbol is not clipped: 12.5 asks for 13 pixels.
    const int side = static_cast<int>(std::ceil(m_size));
    return {side, side};
}

QSize SymbolLabel::minimumSizeHint() const
{
    return sizeHint();
}

void SymbolLabel::paintEvent(QPaintEvent*)
{
    if (m_symbol.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square(0, 0, m_size, m_size);
    // The square is moved to the middle of the widget, so a larger widget does not stretch the
    // symbol.
    SymbolImage::paint(
        painter, m_symbol, m_role.color(appearanceOf(*this)), square.translated(QRectF(rect()).center() - square.center()));
}

} // namespace kestrivalon
