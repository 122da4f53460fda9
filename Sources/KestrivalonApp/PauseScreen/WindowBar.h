#pragma once

#include <array>

#include <QString>
#include <QWidget>

#include "Design/AdaptiveColor.h"
#include "Design/Motion.h"

namespace kestrivalon {

// The question's bar of the prayer's time window: the start and end with their clock times
// above it, how far the window has run as a soft-edged fill with a knob at its end, and a note
// under it. 380 wide; one element for assistive technology.
class WindowBar : public QWidget {
    Q_OBJECT

public:
    static constexpr double barWidth = 380;
    static constexpr double barHeight = 6;
    static constexpr double knobSide = 14;
    static constexpr double spacing = 8;

    struct Values {
        // Already localized and formatted; shown as given.
        QString startLabel{};
        QString startTime{};
        QString endLabel{};
        QString endTime{};
        // The part of the window that has passed, 0 to 1 (the caller clamps it).
        double fraction = 0;
        QString note{};
        AdaptiveColor tint{};

        friend bool operator==(const Values&, const Values&) = default;
    };

    // One strand of the fill: solid for its first `width − fade` points, then fading out.
    struct Thread {
        double width = 0;
        double fade = 0;

        // Where the fade starts, as a fraction of the width (0 when the strand is all fade).
        double solidStop() const;
        friend bool operator==(const Thread&, const Thread&) = default;
    };

    // The fill's length: the fraction of the bar, to the nearest point (halves away from zero).
    static double fillLength(double fraction);
    // The three strands for a fill length, top to bottom, and the width they are framed to.
    static std::array<Thread, 3> threads(double fill);
    static double threadFrame(double fill);
    // What assistive technology reads: "Adhan 13:00, Asr 16:50. 3h 50m to pray".
    static QString accessibleText(const Values& values);

    explicit WindowBar(Values values, QWidget* parent = nullptr);

    const Values& values() const { return m_values; }
    // New values; the fill moves to its new length along the movement (none: at once).
    void setValues(const Values& values, const Movement& fill = Movement::none());
    // The fraction the fill is drawn at now, part-way while it moves.
    double shownFraction() const;
    MovingValue& fill() const { return *m_fill; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Values m_values;
    MovingValue* m_fill;
};

} // namespace kestrivalon
