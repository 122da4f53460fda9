#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "Design/Motion.h"

class QAbstractAnimation;

namespace kestrivalon {

class RiseIn;

// A centred vertical stack of a phase's rows, the stack itself centred in the column's height,
// each row as wide as it asks (or the column, for a paragraph). Rows enter through `RiseIn`, in
// the order of their entrance numbers. A row may stand aside (hidden, taking no room) and come
// back; the rows themselves stay for the column's life, so a change of their contents keeps each
// one what it is to the pointer and to assistive technology.
class PauseColumn : public QWidget {
    Q_OBJECT

public:
    // A row that enters by its own transition, not by the rise.
    static constexpr int noRise = -1;

    PauseColumn(int entranceRows, bool reduceMotion, QWidget* parent = nullptr);

    // Adds a row (the column takes it) with the space above it; the first shown row's space is
    // not used.
    void addRow(QWidget* row, double spacingAbove, int entranceRow, bool shown = true);
    // Shows a row or puts it aside; at once, or as part of the change under way.
    void setRowShown(QWidget* row, bool shown);
    bool isRowShown(const QWidget* row) const;
    // The rows on show, top to bottom.
    std::vector<QWidget*> shownRows() const;

    // Runs `edit` (which may show and put aside rows and change what they hold) as one change:
    // along the movement, rows that stay move from where they stood to their new places (unless
    // `moveRows` is off: then they are there at once), rows that come fade in, and a row that
    // goes leaves a fading picture of itself where it stood. A movement of no duration lays the
    // rows out anew at once.
    void change(const std::function<void()>& edit, const Movement& movement, bool moveRows);
    // The change under way; none at rest.
    QAbstractAnimation* changeAnimation() const;

    RiseIn& riseIn() const { return *m_riseIn; }

    // The stack's height at a width.
    double contentHeight(double width) const;
    // Where each shown row rests (without the entrance's offset), for a column of the size, top
    // to bottom.
    std::vector<QRect> restingGeometry(QSize size) const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QWidget* widget;
        double spacingAbove;
        int entranceRow;
        bool shown;
        // While a change runs: where the row stood before it (none for a row that comes).
        std::optional<QRect> from{};
    };

    QSize rowSize(const Row& row, int width) const;
    // Each row's resting place, an empty rectangle for a row put aside.
    std::vector<QRect> placeRows(QSize size) const;
    void place();

    std::vector<Row> m_rows;
    RiseIn* m_riseIn;
    CurveAnimation* m_change;
    // How far the change under way is, 0 to 1; 1 at rest.
    double m_changeProgress = 1;
    bool m_moveRows = false;
    bool m_editing = false;
};

} // namespace kestrivalon
