/*
 * Turns springs and Bézier curves into functions of the elapsed fraction, and runs numbers along
 * them on Qt's animation timer. Each run becomes an easing and a duration in milliseconds; the
 * interpolation step then applies the easing to linear progress. A moving value owns one such
 * animation and passes its frames to a callback, except while a run is being set up or stopped.
 */
#include "Design/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrivalon {

namespace {

// How close to its end a spring has come when it counts as settled.
constexpr double settledWithin = 0.001;

// A spring's displacement from its end, 1 at the start.
double springOffset(const Spring& spring, double seconds)
{
    const double omega = 2 * std::numbers::pi / std::max(spring.response, 1e-6);
    const double zeta = std::max(spring.dampingFraction, 0.0);
    const double t = std::max(seconds, 0.0);
    // Closed-form solutions for a start at rest: below 1 the spring oscillates inside a decaying
    // envelope, at 1 it is critically damped, above 1 two exponentials add up. The case of exactly
    // 1 stands apart because both other formulas would divide by zero there.
    if (zeta < 1) {
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        return std::exp(-zeta * omega * t) * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
    }
    if (zeta == 1) {
        return (1 + omega * t) * std::exp(-omega * t);
    }
    const double root = std::sqrt(zeta * zeta - 1);
    const double fast = -omega * (zeta + root);
    const double slow = -omega * (zeta - root);
    return (fast * std::exp(slow * t) - slow * std::exp(fast * t)) / (fast - slow);
}

} // namespace

double Spring::duration() const
{
    // Walk back from far past the end to the last moment the spring was still further out.
    const double step = 1.0 / 1000;
    // For response 0.46 and damping 1 the walk starts at 9.2 s and ends near 0.676 s. Walking
    // forward would stop too early on a bouncing spring, which passes through its end before
    // swinging out again.
    const double limit = 20 * std::max(response, 0.01) / std::max(std::min(dampingFraction, 1.0), 0.05);
    for (double t = limit; t > 0; t -= step) {
        if (std::abs(springOffset(*this, t)) > settledWithin) {
            return t + step;
        }
    }
    return step;
}

double Spring::value(double seconds) const
{
    if (seconds >= duration()) {
        return 1;
    }
    return 1 - springOffset(*this, seconds);
}

Easing Spring::easing() const
{
    // Found once here, because the search takes thousands of steps and the easing runs on every
    // frame. The lambda copies the spring, so it may outlive this object.
    const double total = duration();
    return [spring = *this, total](double fraction) {
        if (fraction >= 1) {
            return 1.0;
        }
        return 1 - springOffset(spring, std::max(fraction, 0.0) * total);
    };
}

double TimingCurve::value(double fraction) const
{
    const double x = std::clamp(fraction, 0.0, 1.0);
    if (x == 0 || x == 1) {
        return x;
    }
    // B(s) = 3(1−s)²s·p1 + 3(1−s)s²·p2 + s³, written as a polynomial in s.
    const auto coordinate = [](double p1, double p2, double s) {
        const double c = 3 * p1;
        const double b = 3 * (p2 - p1) - c;
        const double a = 1 - c - b;
        return ((a * s + b) * s + c) * s;
    };
    const auto slope = [](double p1, double p2, double s) {
        const double c = 3 * p1;
        const double b = 3 * (p2 - p1) - c;
        const double a = 1 - c - b;
        return (3 * a * s + 2 * b) * s + c;
    };
    // Newton's method from s = x, then bisection when it strays or stalls.
    double s = x;
    // Solves the curve's x for s, since time is the x axis, then reads y at that s.
    for (int i = 0; i < 8; ++i) {
        const double error = coordinate(x1, x2, s) - x;
        if (std::abs(error) < 1e-7) {
            return coordinate(y1, y2, s);
        }
        const double d = slope(x1, x2, s);
        if (std::abs(d) < 1e-6) {
            break;
        }
        s -= error / d;
    }
    // Halving the interval relies on x rising with s, which holds while x1 and x2 lie in 0 to 1.
    double low = 0;
    double high = 1;
    s = x;
    for (int i = 0; i < 60; ++i) {
        const double value = coordinate(x1, x2, s);
        if (std::abs(value - x) < 1e-7) {
            break;
        }
        (value < x ? low : high) = s;
        s = (low + high) / 2;
    }
    return coordinate(y1, y2, s);
}

Easing TimingCurve::easing() const
{
    return [curve = *this](double fraction) { return curve.value(fraction); };
}

// With distance 8, direction 1 and progress 0.25, the old text stands at −2 with opacity 0.75 and
// the new one at 6 with 0.25.
RollFrame RollFrame::at(double progress, double distance, double direction)
{
    // A spring may carry the progress past its end; the texts do not fade past theirs.
    const double opacity = std::clamp(progress, 0.0, 1.0);
    return {
        .outgoingY = -direction * distance * progress,
        .incomingY = direction * distance * (1 - progress),
        .outgoingOpacity = 1 - opacity,
        .incomingOpacity = opacity,
    };
}

CurveAnimation::CurveAnimation(QObject* parent)
    : QVariantAnimation(parent)
{
}

void CurveAnimation::setCurve(const TimingCurve& curve, double seconds)
{
    m_easing = curve.easing();
    setDuration(static_cast<int>(std::lround(seconds * 1000)));
}

void CurveAnimation::setSpring(const Spring& spring)
{
    m_easing = spring.easing();
    setDuration(static_cast<int>(std::lround(spring.duration() * 1000)));
}

void CurveAnimation::run(double from, double to, const TimingCurve& curve, double seconds)
{
    // Qt ignores start() on a running animation, so the old run has to end first.
    stop();
    setCurve(curve, seconds);
    setStartValue(from);
    setEndValue(to);
    start();
}

void CurveAnimation::run(double from, double to, const Spring& spring)
{
    stop();
    setSpring(spring);
    setStartValue(from);
    setEndValue(to);
    start();
}

void CurveAnimation::run(double from, double to, const Movement& movement)
{
    if (movement.spring) {
        run(from, to, *movement.spring);
    } else if (movement.seconds > 0) {
        run(from, to, movement.curve, movement.seconds);
    } else {
        stop();
        setStartValue(from);
        setEndValue(to);
        Q_EMIT valueChanged(to);
    }
}

QVariant CurveAnimation::interpolated(const QVariant& from, const QVariant& to, qreal progress) const
{
    // Without a curve set, progress stays linear.
    return QVariantAnimation::interpolated(from, to, m_easing ? m_easing(progress) : progress);
}

MovingValue::MovingValue(double value, std::function<void()> changed, QObject* parent)
    : QObject(parent)
    , m_value(value)
    , m_target(value)
    , m_changed(std::move(changed))
    , m_animation(new CurveAnimation(this))
{
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& frame) {
        // Setting up a run makes the animation report values of no frame; only frames count.
        if (!m_settingUp) {
            set(frame.toDouble());
        }
    });
}

bool MovingValue::isMoving() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void MovingValue::moveTo(double target, const Movement& movement)
{
    // Compared with the target, not the current value, so repeating a target in mid-run does not
    // restart the motion.
    if (target == m_target) {
        return;
    }
    // A spring lasts at least one millisecond step, so only a curve of no length jumps here.
    if (movement.duration() <= 0) {
        jumpTo(target);
        return;
    }
    m_target = target;
    m_settingUp = true;
    m_animation->run(m_value, target, movement);
    m_settingUp = false;
}

void MovingValue::jumpTo(double value)
{
    m_target = value;
    m_settingUp = true;
    m_animation->stop();
    m_settingUp = false;
    set(value);
}

void MovingValue::finish()
{
    // At rest nothing happens, and the callback is not run.
    if (isMoving()) {
        jumpTo(m_target);
    }
}

void MovingValue::set(double value)
{
    // Stored before the callback, which may read the new value.
    m_value = value;
    if (m_changed) {
        m_changed();
    }
}

} // namespace kestrivalon
