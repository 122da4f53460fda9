/*
 * Turns one clock into the entrance of several rows. The animation only counts elapsed seconds;
 * the static functions work out each row's progress from them, and its offset and opacity follow
 * from that progress. The owner calls start or finish, then reads the rows again at each changed
 * signal.
 */
#include "PauseScreen/RiseIn.h"

#include <algorithm>
#include <cmath>

#include <QVariantAnimation>

#include "Design/Motion.h"

namespace kestrivalon {

double RiseIn::progress(int row, double elapsed, bool reduceMotion)
{
    // Positive infinity counts as finished; NaN and negative infinity count as not begun.
    if (!std::isfinite(elapsed)) {
        return elapsed > 0 ? 1.0 : 0.0;
    }
    if (reduceMotion) {
        return Motion::easeOut.value(std::clamp(elapsed / reducedDuration, 0.0, 1.0));
    }
    // Row 2 waits 0.12 s, so at 0.38 s it is (0.38 - 0.12) / 0.52 = 0.5 of the way along the
    // curve's time. Negative rows count as row 0.
    const double local = (elapsed - std::max(0, row) * stagger) / duration;
    return Motion::entrance.value(std::clamp(local, 0.0, 1.0));
}

double RiseIn::offset(double progress, bool reduceMotion)
{
    return reduceMotion ? 0.0 : rise * (1 - progress);
}

double RiseIn::totalDuration(int rows, bool reduceMotion)
{
    // The last row sets the end: three rows take 2 * 0.06 + 0.52 = 0.64 s.
    return reduceMotion ? reducedDuration : std::max(0, rows - 1) * stagger + duration;
}

RiseIn::RiseIn(int rows, bool reduceMotion, QObject* parent)
    : QObject(parent)
    , m_rows(rows)
    , m_reduceMotion(reduceMotion)
    , m_clock(new QVariantAnimation(this))
{
    m_clock->setStartValue(0.0);
    // The value runs evenly from 0 to the duration in seconds, so it is the elapsed time itself;
    // easing is applied per row in progress.
    m_clock->setEndValue(totalDuration(rows, reduceMotion));
    m_clock->setDuration(static_cast<int>(std::ceil(totalDuration(rows, reduceMotion) * 1000)));
    connect(m_clock, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_elapsed = value.toDouble();
        Q_EMIT changed();
    });
}

void RiseIn::start()
{
    m_started = true;
    m_elapsed = 0;
    m_clock->stop();
    m_clock->start();
    Q_EMIT changed();
}

void RiseIn::finish()
{
    m_started = true;
    m_clock->stop();
    m_elapsed = totalDuration(m_rows, m_reduceMotion);
    Q_EMIT changed();
}

bool RiseIn::isRunning() const
{
    return m_clock->state() == QAbstractAnimation::Running;
}

double RiseIn::progress(int row) const
{
    return m_started ? progress(row, m_elapsed, m_reduceMotion) : 0.0;
}

} // namespace kestrivalon
