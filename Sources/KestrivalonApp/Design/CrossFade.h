#pragma once

#include <functional>
#include <optional>

#include <QGraphicsEffect>
#include <QPixmap>

#include "Design/Motion.h"

class QAbstractAnimation;
class QWidget;

namespace kestrivalon {

// How a widget is drawn part-way through an entrance, an exit or a swap: moved, scaled about its
// centre, blurred (a radius in points) and faded. The default is the widget as it is.
struct Look {
    double x = 0;
    double y = 0;
    double scale = 1;
    double blur = 0;
    double opacity = 1;

    // The look `t` of the way from `from` to `to`.
    static Look between(const Look& from, const Look& to, double t);
    friend bool operator==(const Look&, const Look&) = default;
};

// Draws its widget with a look; `CrossFade` runs it from one look to another.
class LookEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

    Look look() const { return m_look; }
    void setLook(const Look& look);
    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    Look m_look;
};

// The one fade of the windows' views: a widget comes in or goes from one look to another, or a
// widget's content is swapped for new content while a picture of the old one leaves. At rest a
// widget carries no effect, so it draws directly.
namespace CrossFade {

// Puts a look effect on the widget and runs it from one look to the other along the movement,
// after `delay` seconds; then removes it and calls `finished`. The animation belongs to the widget,
// so it ends with it. A movement of no duration sets the end at once.
QAbstractAnimation* animate(QWidget* widget, const Look& from, const Look& to, const Movement& movement,
    double delay = 0, std::function<void()> finished = {});

// Leaves a picture of the widget as it is now in its place (over whatever takes it), which goes to
// `to` and is then deleted; the widget itself may change or go at once. Nothing for a widget off
// screen. Returns the picture's animation.
QAbstractAnimation* leave(QWidget* widget, const Look& to, const Movement& movement);
// The same with a picture made by the caller: one drawn on nothing (`cardPicture`) leaves only the
// widget's own drawing where a grab would also lay its palette's window colour under it.
QAbstractAnimation* leave(QWidget* widget, QPixmap picture, const Look& to, const Movement& movement);

// Swaps the widget's content: a picture of it as it is now stays in its place and leaves towards
// `outgoing`, while the widget, after `change` has run, arrives from `incoming`. Without `animate`
// (off screen) only the change is made. Returns the incoming side's animation.
QAbstractAnimation* swap(QWidget* widget, const std::function<void()>& change, const Look& outgoing,
    const Look& incoming, const Movement& movement, bool animate);

// A swap's two ends and its movement.
struct Swap {
    Look outgoing;
    Look incoming;
    Movement movement;
};
// One symbol replaced by another: the old one shrinks away and the new one grows in, both fading,
// over 0.2 s; with reduce motion the two only cross-fade over the reduced change.
Swap symbolReplace(bool reduceMotion);
// Runs a swap on the widget.
QAbstractAnimation* swap(QWidget* widget, const std::function<void()>& change, const Swap& how, bool animate);

// The look a widget is drawn with now, while one of these runs on it.
std::optional<Look> lookOf(const QWidget* widget);
// The animation running on a widget, for tests to step; null at rest.
QAbstractAnimation* running(const QWidget* widget);

} // namespace CrossFade

} // namespace kestrivalon
