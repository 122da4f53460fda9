#include "Design/QuranLine.h"

#include <algorithm>
#include <cmath>

#include <QLayoutItem>
#include <QWidget>

#include "Design/QuranFont.h"
#include "Design/UiFont.h"

namespace kestrivalon {

namespace {

// Lays its widget out by a box shorter than the widget's own by the trim, and places the widget
// over that box with the trim added back. The trim is read when the layout asks, so it follows
// whether the Quran font is in use.
class TrimmedLineItem final : public QWidgetItem {
public:
    TrimmedLineItem(QWidget* line, double size)
        : QWidgetItem(line)
        , m_size(size)
    {
    }

    QSize sizeHint() const override { return shorter(QWidgetItem::sizeHint()); }
    QSize minimumSize() const override { return shorter(QWidgetItem::minimumSize()); }
    QSize maximumSize() const override { return shorter(QWidgetItem::maximumSize()); }
    int heightForWidth(int width) const override
    {
        const int height = QWidgetItem::heightForWidth(width);
        return height < 0 ? height : std::max(0, height - top() - bottom());
    }
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }

    void setGeometry(const QRect& rect) override
    {
        QWidgetItem::setGeometry(rect);
        if (!isEmpty()) {
            widget()->setGeometry(widget()->geometry().adjusted(0, -top(), 0, bottom()));
        }
    }
    QRect geometry() const override { return QWidgetItem::geometry().adjusted(0, top(), 0, -bottom()); }

private:
    int top() const { return static_cast<int>(std::lround(QuranLine::trim(m_size).top)); }
    int bottom() const { return static_cast<int>(std::lround(QuranLine::trim(m_size).bottom)); }
    QSize shorter(QSize size) const
    {
        if (size.height() < QWIDGETSIZE_MAX) {
            size.setHeight(std::max(0, size.height() - top() - bottom()));
        }
        return size;
    }

    double m_size;
};

} // namespace

QuranLine::Trim QuranLine::trim(double size, bool quranFontAvailable)
{
    if (!quranFontAvailable) {
        return {};
    }
    return {0.45 * size, 0.1 * size};
}

QuranLine::Trim QuranLine::trim(double size)
{
    return trim(size, QuranFont::isAvailable());
}

QFont QuranLine::font(double size)
{
    // Design points to Qt's points, as the interface font converts them.
    return QuranFont::font(UiFont::font(size).pointSizeF());
}

QLayoutItem* QuranLine::layoutItem(QWidget* line, double size)
{
    return new TrimmedLineItem(line, size);
}

} // namespace kestrivalon
