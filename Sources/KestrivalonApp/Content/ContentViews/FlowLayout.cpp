#include "Content/ContentViews/FlowLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    m_joiners.append(false);
}

void FlowLayout::addJoiner(QWidget* widget)
{
    addWidget(widget);
    m_joiners.back() = true;
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    m_joiners.removeAt(index);
    return m_items.takeAt(index);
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
    return arrange(sizes, QList<bool>(sizes.size(), false), width, spacing, lineSpacing, height);
}

QList<QRect> FlowLayout::arrange(const QList<QSize>& sizes, const QList<bool>& joiners, int width, double spacing,
    double lineSpacing, int* height)
{
    QList<QRect> result;
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    bool breakLine = false;
    for (qsizetype index = 0; index < sizes.size(); ++index) {
        const QSize& size = sizes[index];
        if (joiners.value(index) && !size.isEmpty()) {
            const QSize next = sizes.value(index + 1);
            const bool joins = x > 0 && !next.isEmpty() && !joiners.value(index + 1);
            if (!joins || x + spacing + size.width() + spacing + next.width() > width) {
                // The item after it begins the next line, even where it alone would still fit.
                breakLine = joins;
                result.append(QRect());
                continue;
            }
        }
        if (size.isEmpty()) {
            result.append(QRect());
            continue;
        }
        if (x > 0 && (breakLine || x + spacing + size.width() > width)) {
            x = 0;
            y += lineHeight + lineSpacing;
            lineHeight = 0;
        }
        const double left = x > 0 ? x + spacing : 0;
        result.append(QRect(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(y)), size.width(),
            size.height()));
        x = left + size.width();
        lineHeight = std::max<double>(lineHeight, size.height());
        breakLine = false;
    }
    if (height) {
        *height = static_cast<int>(std::ceil(y + lineHeight));
    }
    return result;
}

QList<QRect> FlowLayout::arranged(int width, int* height) const
{
    return arrange(sizes(), m_joiners, width, m_spacing, m_lineSpacing, height);
}

int FlowLayout::heightForWidth(int width) const
{
    int height = 0;
    arranged(width, &height);
    return height;
}

QSize FlowLayout::sizeHint() const
{
    // Everything on one line, joiners included where they stand.
    int width = 0;
    int height = 0;
    for (const QRect& place : arranged(std::numeric_limits<int>::max(), &height)) {
        width = std::max(width, place.isEmpty() ? 0 : place.right() + 1);
    }
    return {width, height};
}

QSize FlowLayout::minimumSize() const
{
    int width = 0;
    const QList<QSize> itemSizes = sizes();
    for (qsizetype index = 0; index < itemSizes.size(); ++index) {
        // A joiner can always be left out.
        if (!m_joiners[index]) {
            width = std::max(width, itemSizes[index].width());
        }
    }
    return {width, 0};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QList<QRect> places = arranged(rect.width());
    const QWidget* owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : Qt::LeftToRight;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        m_items[index]->setGeometry(QStyle::visualRect(direction, rect, places[index].translated(rect.topLeft())));
    }
}

} // namespace kestrivalon
