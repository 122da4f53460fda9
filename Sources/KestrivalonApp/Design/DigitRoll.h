#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "Design/Motion.h"

class QLabel;
class QPainter;
class QRectF;

namespace kestrivalon {

// A text that rolls to each new value instead of jumping, the way the digits of a counter turn:
// the old text leaves and the new one arrives from `travel` of the text's height away, upward
// when the number counts up (direction 1) and downward when it counts back (−1), each fading.
// With a travel of 0 (reduce motion) the two only cross-fade. The one roll of every changing
// number: labels attach it (it paints for them), painted widgets call `paint` from their own
// paint event.
class DigitRoll : public QObject {
    Q_OBJECT

public:
    // How a roll moves and how far its texts travel.
    struct Style {
        Movement movement = Movement::along(Motion::easeOut, 0.2);
        double travel = 0.5;

        // The usual roll, or a cross-fade over the reduced change.
        static Style of(bool reduceMotion, const Movement& movement = Movement::along(Motion::easeOut, 0.2))
        {
            return reduceMotion ? Style{Motion::reducedChange, 0} : Style{movement, 0.5};
        }
    };

    // Repaints through `changed` on every frame.
    DigitRoll(QString text, std::function<void()> changed, QObject* parent);
    // Rolls the label's own text: the label keeps its text, font and alignment and draws both texts
    // during a roll. Owned by the label.
    static DigitRoll* attach(QLabel* label);

    QString text() const { return m_text; }
    // Changes the text; it rolls when `animate` (the widget is on screen) and the text is new,
    // from what is in place now, even in the middle of a roll.
    void setText(const QString& text, int direction, const Style& style, bool animate);
    bool isRolling() const;
    // The progress of the roll under way, 0 to 1 (a spring may pass 1).
    MovingValue* progress() const { return m_progress; }
    // Where the two texts stand now, for a text `height` high.
    RollFrame frame(double height) const;
    // Draws the text in place, or both texts of a roll, through `draw` (text, vertical offset,
    // opacity); `clip` keeps the travelling texts inside the widget's area.
    void paint(QPainter& painter, const QRectF& clip, double height,
        const std::function<void(const QString& text)>& draw) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
    QString m_outgoing;
    int m_direction = 1;
    double m_travel = 0.5;
    MovingValue* m_progress;
    QLabel* m_label = nullptr;
};

} // namespace kestrivalon
