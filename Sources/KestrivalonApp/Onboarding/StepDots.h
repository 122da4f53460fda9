#pragma once

#include <vector>

#include <QRectF>
#include <QWidget>

namespace kestrivalon {

class CurveAnimation;

// The step indicator of the onboarding's footer: one capsule per question step, the current one
// wide, those up to it in the accent colour and the later ones dimmed. A change of step slides the
// wide capsule over with a critically damped spring, or at once when motion is reduced.
class StepDots : public QWidget {
    Q_OBJECT

public:
    static constexpr double dotSize = 6;
    static constexpr double currentWidth = 18;
    static constexpr double spacing = 6;

    struct Capsule {
        QRectF frame;
        bool filled = false;

        bool operator==(const Capsule&) const = default;
    };

    // The capsules laid out from x = 0 for the wide capsule at `position` (fractional while it
    // moves: each capsule is as wide as it is near to it); `current` decides the fill.
    static std::vector<Capsule> capsules(int count, double position, int current);

    StepDots(int count, int current, QWidget* parent = nullptr);

    int count() const { return m_count; }
    int current() const { return m_current; }
    void setCurrent(int current, bool animated);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_count;
    int m_current;
    double m_position;
    CurveAnimation* m_animation;
};

} // namespace kestrivalon
