#pragma once

#include <functional>
#include <optional>

#include <QLayout>
#include <QPointF>
#include <QSizeF>

namespace kestrivalon {

// Two columns side by side from a breakpoint on, one above the other below it. The first column
// gets a fixed width side by side; the second takes the rest and may start lower.
struct SplitColumns {
    double firstWidth = 0;
    double spacing = 0;
    double breakpoint = 0;
    double stackedSpacing = 0;
    double secondTopInset = 0;
    bool centersFirstWhenStacked = false;

    // The height a subview (0 or 1) wants at a width.
    using Measure = std::function<double(int index, double width)>;

    // Where a subview goes: a point and the part of the subview that sits on it, and the width
    // it is offered.
    struct Spot {
        QPointF anchor;
        bool anchoredAtTopCentre = false;
        double proposedWidth = 0;
        friend bool operator==(const Spot&, const Spot&) = default;
    };

    // A width equal to the breakpoint stands side by side.
    bool sideBySide(double width) const { return width >= breakpoint; }
    // The size wanted for a proposed width (the breakpoint's when none is proposed). Anything
    // but two subviews wants nothing.
    QSizeF sizeThatFits(std::optional<double> width, int count, const Measure& measure) const;
    // The two spots in bounds at (x, y), `width` wide; none unless there are two subviews.
    std::optional<std::pair<Spot, Spot>> place(QPointF origin, double width, int count, const Measure& measure) const;

    // The Today page's rows.
    static SplitColumns dialAndPrayers() { return {480, 48, 848, 28, 40, true}; }
    static SplitColumns weekAndComingUp() { return {640, 40, 960, 28, 0, false}; }
};

// The columns as a Qt layout of two widgets, with height for width. A subview never grows past
// its maximum width: a first column narrower than its spot sits at the spot's leading edge, or
// centred on it when stacked and centred. Right to left, the columns trade sides.
class SplitColumnsLayout : public QLayout {
public:
    SplitColumnsLayout(SplitColumns columns, QWidget* parent = nullptr);
    ~SplitColumnsLayout() override;

    const SplitColumns& columns() const { return m_columns; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    SplitColumns::Measure measure() const;
    double itemWidth(int index, double proposed) const;

    SplitColumns m_columns;
    QList<QLayoutItem*> m_items;
};

} // namespace kestrivalon
