/*
 * Arranges exactly two items either beside each other or stacked, depending on the width at hand.
 * SplitColumns does the arithmetic on plain numbers and asks a Measure callback for heights;
 * SplitColumnsLayout owns the items, supplies that callback from them and turns the resulting
 * spots into geometry. Sizes and spots branch on the same sideBySide test, so the height asked for
 * a width matches the placement made at it.
 */
#include "AppWindow/SplitColumns.h"

#include <algorithm>
#include <cmath>

#include <QStyle>
#include <QWidget>

namespace kestrivalon {

QSizeF SplitColumns::sizeThatFits(std::optional<double> proposed, int count, const Measure& measure) const
{
    if (count != 2) {
        return {0, 0};
    }
    const double width = proposed.value_or(breakpoint);
    // With dialAndPrayers (480, 48, 848) a width of 848 leaves the second column 848 - 480 - 48 =
    // 320, and its inset of 40 counts towards the height.
    if (sideBySide(width)) {
        const double first = measure(0, firstWidth);
        const double second = measure(1, width - firstWidth - spacing);
        return {width, std::max(first, second + secondTopInset)};
    }
    return {width, measure(0, width) + stackedSpacing + measure(1, width)};
}

std::optional<std::pair<SplitColumns::Spot, SplitColumns::Spot>> SplitColumns::place(
    QPointF origin, double width, int count, const Measure& measure) const
{
    if (count != 2) {
        return std::nullopt;
    }
    if (sideBySide(width)) {
        return std::pair{
            Spot{origin, false, firstWidth},
            Spot{QPointF(origin.x() + firstWidth + spacing, origin.y() + secondTopInset), false,
                width - firstWidth - spacing},
        };
    }
    // The second spot starts below the measured first item, so the first has to be measured before
    // either spot can be built.
    const double first = measure(0, width);
    const Spot firstSpot = centersFirstWhenStacked ? Spot{QPointF(origin.x() + width / 2, origin.y()), true, width}
                                                   : Spot{origin, false, width};
    return std::pair{firstSpot, Spot{QPointF(origin.x(), origin.y() + first + stackedSpacing), false, width}};
}

SplitColumnsLayout::SplitColumnsLayout(SplitColumns columns, QWidget* parent)
    : QLayout(parent)
    , m_columns(columns)
{
    setContentsMargins(0, 0, 0, 0);
}

SplitColumnsLayout::~SplitColumnsLayout()
{
    // The layout owns its items, and takeAt hands that ownership to the caller, so what is left
    // here is deleted once.
    qDeleteAll(m_items);
}

void SplitColumnsLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int SplitColumnsLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* SplitColumnsLayout::itemAt(int index) const
{
    // An index out of range gives null, which Qt relies on to end its walk over the items.
    return m_items.value(index);
}

QLayoutItem* SplitColumnsLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations SplitColumnsLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

double SplitColumnsLayout::itemWidth(int index, double proposed) const
{
    const QLayoutItem* item = m_items.at(index);
    return std::clamp(proposed, 0.0, static_cast<double>(item->maximumSize().width()));
}

SplitColumns::Measure SplitColumnsLayout::measure() const
{
    return [this](int index, double width) -> double {
        const QLayoutItem* item = m_items.at(index);
        // Rounded as setGeometry rounds the width, so the height is measured for the pixels the
        // item gets.
        const int offered = static_cast<int>(std::lround(itemWidth(index, width)));
        return item->hasHeightForWidth() ? item->heightForWidth(offered) : item->sizeHint().height();
    };
}

int SplitColumnsLayout::heightForWidth(int width) const
{
    // Rounded up so that a fraction of a pixel is not cut off the lower item.
    return static_cast<int>(std::ceil(m_columns.sizeThatFits(width, count(), measure()).height()));
}

QSize SplitColumnsLayout::sizeHint() const
{
    // No width is proposed, so the hint is the side-by-side form at the breakpoint.
    const QSizeF size = m_columns.sizeThatFits(std::nullopt, count(), measure());
    return {static_cast<int>(size.width()), static_cast<int>(std::ceil(size.height()))};
}

QSize SplitColumnsLayout::minimumSize() const
{
    // Stacked, the columns need no more than the wider minimum; the height is left to
    // heightForWidth.
    int width = 0;
    for (const QLayoutItem* item : m_items) {
        width = std::max(width, item->minimumSize().width());
    }
    return {width, 0};
}

void SplitColumnsLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const auto spots = m_columns.place(rect.topLeft(), rect.width(), count(), measure());
    if (!spots) {
        return;
    }
    const QWidget* owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : Qt::LeftToRight;
    const auto placeItem = [&](int index, const SplitColumns::Spot& spot) {
        const double width = itemWidth(index, spot.proposedWidth);
        const double x = spot.anchoredAtTopCentre ? spot.anchor.x() - width / 2 : spot.anchor.x();
        const int height = static_cast<int>(std::lround(measure()(index, width)));
        const QRect place(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(spot.anchor.y())),
            static_cast<int>(std::lround(width)), height);
        // The place is worked out left to right and mirrored within the rect here, last, for a
        // right-to-left parent.
        m_items.at(index)->setGeometry(QStyle::visualRect(direction, rect, place));
    };
    placeItem(0, spots->first);
    placeItem(1, spots->second);
}

} // namespace kestrivalon
