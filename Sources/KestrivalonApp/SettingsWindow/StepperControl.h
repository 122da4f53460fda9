#pragma once

#include <cstdint>

#include <QWidget>

#include "Support/ClosedRange.h"

namespace kestrivalon {

// A pair of small up and down arrows that moves a whole number by a step within a range. It shows
// no number itself: its row writes the value text beside it. A value outside the range (stored
// by an earlier version or another window) is kept as it is: the arrow away from the range is
// disabled and the other one moves into the range. Mouse, arrow keys and Page keys ask through
// `stepped`; the wheel never steps it (it scrolls the pane); `setValue` from the code asks nothing.
// Screen readers meet it as a spin box whose value is its row's value text, and whose increase
// and decrease actions press the arrows.
class StepperControl : public QWidget {
    Q_OBJECT

public:
    StepperControl(ClosedRange<std::int64_t> range, std::int64_t step, QWidget* parent = nullptr);

    std::int64_t value() const { return m_value; }
    void setValue(std::int64_t value);
    // The value as its row writes it ("5 min", "Off"), which a screen reader says as the
    // stepper's value.
    const QString& valueText() const { return m_valueText; }
    void setValueText(const QString& text);
    ClosedRange<std::int64_t> range() const { return m_range; }
    std::int64_t step() const { return m_step; }

    // The value one step up (+1) or down (−1), or nothing when that arrow is disabled.
    std::optional<std::int64_t> target(int direction) const;
    // As if the user pressed the arrow.
    void stepBy(int direction);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user asks for this value.
    void stepped(std::int64_t value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ClosedRange<std::int64_t> m_range;
    std::int64_t m_step;
    std::int64_t m_value = 0;
    QString m_valueText;
};

} // namespace kestrivalon
