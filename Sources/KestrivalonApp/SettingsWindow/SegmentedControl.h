#pragma once

#include <vector>

#include <QStringList>
#include <QWidget>

namespace kestrivalon {

class AccessibleChoice;

// A row of two or more segments of which one is chosen, at its ideal size. A click, or the arrow
// keys, choose a segment and emit `activated` when the choice changes; `setCurrentIndex` from the
// code emits nothing; an index of −1 chooses none. Right-to-left layouts show the segments from
// the right. Screen readers meet it as a group named by the control (its accessible name) and
// valued by the chosen segment, each segment a radio button, the chosen one checked.
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    // Every segment as wide as the widest title, or each as wide as its own (a row of numbers,
    // where a short one would otherwise stand as a wide key).
    enum class Widths { equal, fitted };

    explicit SegmentedControl(QStringList titles, QWidget* parent = nullptr, Widths widths = Widths::equal);

    const QStringList& titles() const { return m_titles; }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // As if the user chose the segment.
    void choose(int index);
    // The segment under a point of the widget, or −1.
    int segmentAt(const QPoint& position) const;
    // Where a segment is drawn.
    QRectF segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void activated(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    double segmentWidth(int index) const;
    double segmentsWidth() const;
    // Puts each segment's element over where it is painted.
    void placeSegments();

    QStringList m_titles;
    Widths m_widths;
    int m_current = -1;
    std::vector<AccessibleChoice*> m_segments;
};

} // namespace kestrivalon
