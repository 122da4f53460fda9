#pragma once

#include <QLayout>
#include <QList>

namespace kestrivalon {

// Lays its items out in lines, each at its ideal size, starting a new line when the next item
// would pass the width; lines run in the layout direction. `spacing` lies between neighbours on
// a line, `lineSpacing` between lines. Gives height for width.
class FlowLayout : public QLayout {
public:
    FlowLayout(double spacing, double lineSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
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

private:
    QList<QSize> sizes() const;

    double m_spacing;
    double m_lineSpacing;
    QList<QLayoutItem*> m_items;
};

} // namespace kestrivalon
