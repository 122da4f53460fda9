#pragma once

#include <vector>

#include <QWidget>

namespace kestrivalon {

class RiseIn;

// A centred vertical stack of a phase's rows, the stack itself centred in the column's height,
// each row as wide as it asks (or the column, for a paragraph). Rows enter through `RiseIn`, in
// the order of their entrance numbers.
class PauseColumn : public QWidget {
    Q_OBJECT

public:
    // A row that enters by its own transition, not by the rise.
    static constexpr int noRise = -1;

    PauseColumn(int entranceRows, bool reduceMotion, QWidget* parent = nullptr);

    // Adds a row (the column takes it) with the space above it; the first row's space is not
    // used.
    void addRow(QWidget* row, double spacingAbove, int entranceRow);
    // Drops every row, keeping the entrance where it is (a redraw within a phase).
    void clearRows();
    const std::vector<QWidget*>& rows() const { return m_rowWidgets; }

    RiseIn& riseIn() const { return *m_riseIn; }

    // The stack's height at a width.
    double contentHeight(double width) const;
    // Where each row rests (without the entrance's offset), for a column of the size.
    std::vector<QRect> restingGeometry(QSize size) const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QWidget* widget;
        double spacingAbove;
        int entranceRow;
    };

    QSize rowSize(const Row& row, int width) const;
    void place();

    std::vector<Row> m_rows;
    std::vector<QWidget*> m_rowWidgets;
    RiseIn* m_riseIn;
};

} // namespace kestrivalon
