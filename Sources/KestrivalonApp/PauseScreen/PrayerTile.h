#pragma once

#include <QPainterPath>
#include <QString>
#include <QWidget>

class QAbstractAnimation;
class QSequentialAnimationGroup;

#include "Design/AdaptiveColor.h"
#include "Design/Appearance.h"

namespace kestrivalon {

class CurveAnimation;

// The tinted eight-pointed star that heads the answers of the pause screen, with a symbol in it
// (going) or a check that draws itself (prayed) from its first point to its last, 0.2 s after
// it is first shown (at once with reduced motion). 76 × 76; hidden from assistive technology.
class PrayerTile : public QWidget {
    Q_OBJECT

public:
    static constexpr double side = 76;
    // The symbol's point size; it is drawn in a square a little larger, as every symbol is.
    static constexpr double symbolSize = 25;
    static constexpr double checkSide = 30;
    static constexpr double checkDelay = 0.2;
    static constexpr double checkDuration = 0.6;

    // A symbol image by name, or the check (an empty name).
    struct Mark {
        QString symbol;

        static Mark named(QString name) { return {std::move(name)}; }
        static Mark check() { return {}; }
        bool isCheck() const { return symbol.isEmpty(); }
    };

    PrayerTile(Mark mark, AdaptiveColor tint, bool reduceMotion, QWidget* parent = nullptr);

    const Mark& mark() const { return m_mark; }
    // How much of the check is drawn, 0 to 1.
    double checkProgress() const;
    // The check drawing itself, its delay included; none before it is shown and once it is drawn.
    QAbstractAnimation* checkAnimation() const;
    // Shows the check complete at once.
    void finish();

    // The star outline in the 76 × 76 box, read once from its path data.
    static const QPainterPath& star();
    // The star scaled to the rectangle (no translation but the rectangle's own origin).
    static QPainterPath starPath(const QRectF& rect);
    // The check's open line in the rectangle (its unit is the width / 24), cut after the
    // fraction of its length.
    static QPainterPath checkPath(const QRectF& rect, double fraction = 1);

    static void paint(QPainter& painter, const QRectF& rect, const Mark& mark, AdaptiveColor tint,
        Appearance appearance, double checkProgress);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Mark m_mark;
    AdaptiveColor m_tint;
    bool m_reduceMotion;
    bool m_drawn = false;
    double m_progress = 0;
    CurveAnimation* m_check;
    QSequentialAnimationGroup* m_checkRun;
};

} // namespace kestrivalon
