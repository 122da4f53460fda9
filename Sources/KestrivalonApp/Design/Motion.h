#pragma once

#include <functional>
#include <optional>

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

    friend bool operator==(const Spring&, const Spring&) = default;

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

    friend bool operator==(const TimingCurve&, const TimingCurve&) = default;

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

// How one change moves: along a timing curve for a number of seconds, or by a spring; a zero
// duration is a jump. Each view's table of motion is written in these.
struct Movement {
    std::optional<Spring> spring;
    TimingCurve curve = Motion::easeOut;
    double seconds = 0;

    static constexpr Movement along(const TimingCurve& curve, double seconds) { return {std::nullopt, curve, seconds}; }
    static constexpr Movement by(const Spring& spring) { return {spring, {}, 0}; }
    static constexpr Movement none() { return {}; }
    // The seconds it lasts.
    double duration() const { return spring ? spring->duration() : seconds; }
    friend bool operator==(const Movement&, const Movement&) = default;
};

// The motion shared by the windows, with its plainer form under reduce motion.
namespace Motion {
// The usual reduced form of a change: a short ease-out.
inline constexpr Movement reducedChange = Movement::along(easeOut, 0.15);
} // namespace Motion

// Where an old and a new text stand while a number rolls from one to the other, `progress` 0
// to 1: the old one leaves and the new one arrives `distance` points away, moving up when the
// number counts up (`direction` 1) and down when it counts down (−1). A distance of 0 (reduce
// motion) leaves only the cross-fade.
struct RollFrame {
    double outgoingY = 0;
    double incomingY = 0;
    double outgoingOpacity = 0;
    double incomingOpacity = 1;

    static RollFrame at(double progress, double distance, double direction);
    friend bool operator==(const RollFrame&, const RollFrame&) = default;
};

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
    // Runs along the movement; a movement of no duration sets `to` at once (and emits it).
    void run(double from, double to, const Movement& movement);

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    Easing m_easing;
};

// A number that moves to each new target with a given movement and otherwise stands still, so
// an idle view wakes no timer. `changed` runs on every step (a repaint, usually). A new target
// while it moves starts from where it is.
class MovingValue : public QObject {
    Q_OBJECT

public:
    MovingValue(double value, std::function<void()> changed, QObject* parent);

    double value() const { return m_value; }
    double target() const { return m_target; }
    bool isMoving() const;
    // Moves to `target`; the same target changes nothing.
    void moveTo(double target, const Movement& movement);
    // Stands at `value` at once.
    void jumpTo(double value);
    // Ends a movement under way at its target (for tests stepping the motion, and when a
    // view is rebuilt).
    void finish();
    CurveAnimation* animation() const { return m_animation; }

private:
    void set(double value);

    double m_value;
    double m_target;
    bool m_settingUp = false;
    std::function<void()> m_changed;
    CurveAnimation* m_animation;
};

} // namespace kestrivalon
