#pragma once

#include <QObject>

class QVariantAnimation;

namespace kestrivalon {

// The entrance of a phase's rows: one after another (0.06 s apart) each fades in while it rises
// 10 points into place over 0.52 s on the entrance curve; with reduced motion all rows fade in
// together, in place, over 0.3 s. One clock drives every row; `changed` asks the owner to lay
// its rows out again and repaint. Runs only while something moves.
class RiseIn : public QObject {
    Q_OBJECT

public:
    static constexpr double rise = 10;
    static constexpr double duration = 0.52;
    static constexpr double stagger = 0.06;
    static constexpr double reducedDuration = 0.3;

    // How far a row is in, 0 (hidden, lowered) to 1 (in place), `elapsed` seconds after the start.
    static double progress(int row, double elapsed, bool reduceMotion);
    // The row's downward offset and opacity at a progress.
    static double offset(double progress, bool reduceMotion);
    static double opacity(double progress) { return progress; }
    // How long the entrance of `rows` rows lasts.
    static double totalDuration(int rows, bool reduceMotion);

    RiseIn(int rows, bool reduceMotion, QObject* parent = nullptr);

    bool reduceMotion() const { return m_reduceMotion; }
    // Starts the entrance from hidden.
    void start();
    // Puts every row in place at once.
    void finish();
    bool isRunning() const;

    double progress(int row) const;
    double offset(int row) const { return offset(progress(row), m_reduceMotion); }
    double opacity(int row) const { return opacity(progress(row)); }

Q_SIGNALS:
    void changed();

private:
    int m_rows;
    bool m_reduceMotion;
    bool m_started = false;
    double m_elapsed = 0;
    QVariantAnimation* m_clock;
};

} // namespace kestrivalon
