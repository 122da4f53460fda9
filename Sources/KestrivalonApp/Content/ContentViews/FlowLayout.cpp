/*
 * Wraps items into lines like words in a paragraph. The static arrange does the placing from sizes
 * alone, counted from the origin; heightForWidth takes its height and setGeometry its rectangles,
 * so both break lines alike at the same width. Sizes, rectangles and items are matched by index.
 */
#include "Content/ContentViews/FlowLayout.h"

#include <algorithm>
#include <cmath>

#include <QStyle>
#include <QWidget>

namespace kestrivalon {

FlowLayout::FlowLayout(double spacing, double lineSpacing, QWidget* parent)
    : QLayout(parent)
    , m_spacing(spacing)
    , m_lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // An index out of range gives null, by which Qt's loops over a layout find the end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QList<QSize> FlowLayout::sizes() const
{
    QList<QSize> result;
    for (const QLayoutItem* item : m_items) {
        result.append(item->isEmpty() ? QSize() : item->sizeHint());
    }
    return result;
}

QList<QRect> FlowLayout::arrange(
    const QList<QSize>& sizes, int width, double spacing, double lineSpacing, int* height)
{
    QList<QRect> result;
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    for (const QSize& size : sizes) {
        if (size.isEmpty()) {
            // Keeps one rectangle for each size, while the item takes neither room nor spacing.
            result.append(QRect());
            continue;
        }
        // Without x > 0, an item wider than the whole width would leave an empty line above it.
        // With width 100 and spacing 8, items 60 and 40 wide need 108, so the second starts a new
        // line.
        if (x > 0 && x + spacing + size.width() > width) {
            x = 0;
            y += lineHeight + lineSpacing;
            lineHeight = 0;
        }
        const double left = x > 0 ? x + spacing : 0;
        result.append(QRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y)), size.width(),
            size.height()));
        x = left + size.width();
        lineHeight = std::max<double>(lineHeight, size.height());
    }
    if (height) {
        *height = static_cast<int>(std::ceil(y + lineHeight));
    }
    return result;
}

int FlowLayout::heightForWidth(int width) const
{
    int height = 0;
    arrange(sizes(), width, m_spacing, m_lineSpacing, &height);
    return height;
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    for (const QSize& size : sizes()) {
        width += size.width() + (width > 0 ? static_cast<int>(m_spacing) : 0);
    }
    return {width, heightForWidth(width)};
}

QSize FlowLayout::minimumSize() const
{
    int width = 0;
    for (const QSize& size : sizes()) {
        width = std::max(width, size.width());
    }
    // Wide enough for the widest item alone on a line; the height depends on the width and is left
    // to heightForWidth.
    return {width, 0};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QRect> places = arrange(sizes(), rect.width(), m_spacing, m_lineSpacing);
    const QWidget* owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : Qt::LeftToRight;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        // The places are left to right, so visualRect mirrors them for right-to-left: in a rect
        // 100 wide at 0, an item 30 wide placed at 0 moves to 70.
        m_items[index]->setGeometry(QStyle::visualRect(direction, rect, places[index].translated(rect.topLeft())));
    }
}

} // namespace kestrivalon
