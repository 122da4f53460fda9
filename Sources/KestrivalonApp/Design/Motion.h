#pragma once

#include <functional>

#include <QVariantAnimation>

namespace kestrivalon {

// Maps the fraction of an animation's duration that has passed (0 to 1) to the fraction of the
// way from the start value to the end value (which a spring may overshoot).
using Easing = std::function<double(double fraction)>;

// A spring animation, described as the notch's designs give it: the response is the period of
// the undamped spring in seconds, the damping fraction 1 for a critically damped spring (no
// overshoot), less for one that bounces. The spring starts at rest at 0 and settles at 1.
struct Spring {
    double response = 0.5;
    double dampingFraction = 1;
    // How long a new target blends with a running spring; kept for the record, none of the
    // application's springs blends.
    double blendDuration = 0;

    // The position `seconds` after the start; exactly 1 from `duration()` on.
    double value(double seconds) const;
    // When the spring has come to rest: from then on it stays within a thousandth of the end.
    double duration() const;
    // The spring over `duration()`.
    Easing easing() const;
};

// A cubic Bézier timing curve from (0, 0) to (1, 1) with two control points, as in CSS.
struct TimingCurve {
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    double y2 = 1;

    // The eased fraction for the fraction of time passed, clamped to 0…1.
    double value(double fraction) const;
    Easing easing() const;
};

// The motion shared by the notch and the windows.
namespace Motion {
// The notch opening and closing: critically damped springs.
inline constexpr Spring open{0.46, 1.0, 0};
inline constexpr Spring close{0.3, 1.0, 0};
// The curve of most entrances, at several durations.
inline constexpr TimingCurve entrance{0.23, 1, 0.32, 1};
inline constexpr TimingCurve easeOut{0, 0, 0.58, 1};
inline constexpr TimingCurve easeIn{0.42, 0, 1, 1};
inline constexpr TimingCurve easeInOut{0.42, 0, 0.58, 1};
} // namespace Motion

// A QVariantAnimation eased by one of our own curves: its progress runs linearly over the
// duration and the easing is applied when the value is interpolated, so springs that overshoot
// carry the value past its end and back. Runs on Qt's animation timer, on the main thread.
class CurveAnimation : public QVariantAnimation {
    Q_OBJECT

public:
    explicit CurveAnimation(QObject* parent = nullptr);

    // Sets the easing and, for a spring, the duration it needs to settle.
    void setCurve(const TimingCurve& curve, double seconds);
    void setSpring(const Spring& spring);

    // Runs from one value to another along the curve or the spring, in place of a run in
    // progress.
    void run(double from, double to, const TimingCurve& curve, double seconds);
    void run(double from, double to, const Spring& spring);

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    Easing m_easing;
};

} // namespace kestrivalon
