/*
 * Draws a row of step capsules whose widths follow a fractional position rather than the step
 * itself. A new step counts at once, so the fill switches immediately, while the animation carries
 * the position there and asks for a repaint at each value. Painting lays the row out anew from
 * both and centres it in the widget.
 */
#include "Onboarding/StepDots.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "Design/Appearance.h"
#include "Design/Ink.h"
#include "Design/Motion.h"

namespace kestrivalon {

namespace {

constexpr Spring dotsSpring{0.35, 1.0, 0};

} // namespace

std::vector<StepDots::Capsule> StepDots::capsules(int count, double position, int current)
{
    std::vector<Capsule> result;
    double x = 0;
    for (int index = 0; index < count; ++index) {
        // The extra width falls off linearly over one step: at position 1.25 capsule 1 is 6 + 12 *
        // 0.75 = 15 wide, capsule 2 is 9 and the others stay at 6.
        const double nearness = std::clamp(1.0 - std::abs(index - position), 0.0, 1.0);
        const double width = dotSize + (currentWidth - dotSize) * nearness;
        result.push_back({QRectF(x, 0, width, dotSize), index <= current});
        x += width + spacing;
    }
    return result;
}

StepDots::StepDots(int count, int current, QWidget* parent)
    : QWidget(parent)
    , m_count(count)
    , m_current(current)
    , m_position(current)
    , m_animation(new CurveAnimation(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_position = value.toDouble();
        update();
    });
}

void StepDots::setCurrent(int current, bool animated)
{
    if (current == m_current) {
        return;
    }
    m_current = current;
    m_animation->stop();
    if (animated) {
        // Starts from the position on screen, which lies between two steps when a slide was just
        // stopped, so the row does not jump.
        m_animation->run(m_position, current, dotsSpring);
    } else {
        m_position = current;
        update();
    }
}

QSize StepDots::sizeHint() const
{
    // One wide capsule, and a dot with its gap for each further step: 4 steps take 18 + 3 * 12 =
    // 54.
    const double width = currentWidth + std::max(0, m_count - 1) * (dotSize + spacing);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(dotSize)};
}

void StepDots::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(*this);
    QColor dimmed = Ink::textSecondary.color(appearance);
    dimmed.setAlphaF(dimmed.alphaF() * 0.25f);
    const std::vector<Capsule> shapes = capsules(m_count, m_position, m_current);
    const double rowWidth = shapes.empty() ? 0 : shapes.back().frame.right();
    const double left = (width() - rowWidth) / 2;
    const double top = (height() - dotSize) / 2;
    painter.setPen(Qt::NoPen);
    for (const Capsule& capsule : shapes) {
        QRectF frame = capsule.frame.translated(left, top);
        // The row reads from the leading edge: the first step is on the right in right-to-left.
        if (layoutDirection() == Qt::RightToLeft) {
            // Mirrors the frame within the widget: in a width of 54, a capsule from 0 to 18 moves
            // to 36.
            frame.moveLeft(width() - frame.right());
        }
        painter.setBrush(capsule.filled ? Ink::accent.color(appearance) : dimmed);
        painter.drawRoundedRect(frame, dotSize / 2, dotSize / 2);
    }
}

} // namespace kestrivalon
