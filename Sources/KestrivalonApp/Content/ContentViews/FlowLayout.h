#pragma once

#include <QLayout>
#include <QList>

namespace kestrivalon {

// Lays its items out in lines, each at its ideal size, starting a new line when the next item
// would pass the width; lines run in the layout direction. `spacing` lies between neighbours on
// a line, `lineSpacing` between lines. Gives height for width.
//
// A joiner (a " · " between two parts of a line) stands only between two items that share a
// line: it goes with the item after it, and it is left out when that item is hidden, when nothing
// comes before it on its line, or when the two do not fit on the line together, in which case the
// item after it begins the next line. So a line broken at a joiner never starts or ends with one.
class FlowLayout : public QLayout {
public:
    FlowLayout(double spacing, double lineSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // Adds a widget as a joiner of the item added after it.
    void addJoiner(QWidget* widget);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // The item rectangles for ideal sizes in a given width, left to right, and the height used.
    static QList<QRect> arrange(const QList<QSize>& sizes, int width, double spacing, double lineSpacing,
        int* height = nullptr);
    // The same with joiners (`joiners[i]` true for a joiner); a joiner left out gets an empty
    // rectangle, as a hidden item (an empty size) does.
    static QList<QRect> arrange(const QList<QSize>& sizes, const QList<bool>& joiners, int width, double spacing,
        double lineSpacing, int* height = nullptr);

private:
    QList<QSize> sizes() const;
    QList<QRect> arranged(int width, int* height = nullptr) const;

    double m_spacing;
    double m_lineSpacing;
    QList<QLayoutItem*> m_items;
    QList<bool> m_joiners;
};

} // namespace kestrivalon
