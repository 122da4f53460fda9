#pragma once

#include <optional>

#include <QColor>
#include <QWidget>

class QPainter;

namespace kestrivalon {

// The application's one circular progress indicator: a thin full circle as the track and an arc
// over it that grows clockwise from twelve o'clock, in right-to-left languages too. The notch's
// tasbih ear, the adhkar repeat counter and the tasbih page use it. It keeps no state beyond its
// four parameters; callers animate the progress themselves.
class ProgressRing : public QWidget {
    Q_OBJECT

public:
    explicit ProgressRing(QWidget* parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    // Without a track colour of its own the ring draws `Ink::track` in the widget's appearance.
    void setTrack(std::optional<QColor> track);

    // The share of the circle the arc covers: the progress clamped to 0…1, and 0 for a value
    // that is not a finite number.
    static double drawnFraction(double progress);
    // Paints the ring as the largest circle centred in the rectangle; both strokes straddle the
    // circle, so half the line width lies outside it.
    static void paint(QPainter& painter, const QRectF& rect, double progress, const QColor& color, double lineWidth,
        const QColor& track);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress = 0;
    QColor m_color;
    double m_lineWidth = 2;
    std::optional<QColor> m_track;
};

} // namespace kestrivalon
