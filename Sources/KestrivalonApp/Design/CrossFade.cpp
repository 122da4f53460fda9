/*
 * Fades and moves widgets by painting them through a `LookEffect` whose look is mixed anew as an
 * animation steps. `animate` is the core: it installs the effect, drives it from one look to
 * another and tidies up at the end. `leave` lays a picture over the widget's place and animates
 * that picture away; `swap` calls `leave`, makes the change, then animates the widget in. The
 * running animation is kept in a property on the widget, so a new one can find and stop the one
 * before it.
 */
#include "Design/CrossFade.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPointer>
#include <QSequentialAnimationGroup>
#include <QWidget>

namespace kestrivalon {

namespace {

// Dynamic property that holds the running group. The state travels with the widget, so these free
// functions need no table of their own.
constexpr const char* animationProperty = "kestrivalonCrossFade";

// A still picture of a widget, standing in its place while it leaves.
class Picture final : public QWidget {
public:
    Picture(QPixmap pixmap, QWidget* parent)
        : QWidget(parent)
        , m_pixmap(std::move(pixmap))
    {
        // Clicks pass through to the widget underneath, which may already show its new content.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_pixmap);
    }

private:
    QPixmap m_pixmap;
};

} // namespace

Look Look::between(const Look& from, const Look& to, double t)
{
    // A spring may carry `t` past 1, so blur and opacity are held to their valid ranges while
    // position and scale may overshoot: at t = 1.05, a scale going from 0.6 to 1 reaches 1.02, but
    // an opacity going from 0 to 1 stays at 1.
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {
        .x = mix(from.x, to.x),
        .y = mix(from.y, to.y),
        .scale = mix(from.scale, to.scale),
        .blur = std::max(mix(from.blur, to.blur), 0.0),
        .opacity = std::clamp(mix(from.opacity, to.opacity), 0.0, 1.0),
    };
}

void LookEffect::setLook(const Look& look)
{
    m_look = look;
    // `boundingRectFor` reads `m_look`, so the look is stored first. Without this call the area
    // kept for the old look could clip a larger new one.
    updateBoundingRect();
    update();
}

QRectF LookEffect::boundingRectFor(const QRectF& rect) const
{
    // Room for the move, for a scale above 1 and for the blur's spread.
    const QPointF centre = rect.center();
    // A scale below 1 still reserves the full size; at 1.1, a 100 × 40 source gets 110 × 44 about
    // the same centre, before the move and the blur are added.
    const double scale = std::max(m_look.scale, 1.0);
    QRectF scaled(0, 0, rect.width() * scale, rect.height() * scale);
    scaled.moveCenter(centre);
    return rect.united(scaled.translated(m_look.x, m_look.y)).adjusted(-m_look.blur, -m_look.blur, m_look.blur, m_look.blur);
}

void LookEffect::draw(QPainter* painter)
{
    if (m_look == Look{}) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) {
        return;
    }
    const QRectF area(offset, source.deviceIndependentSize());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setOpacity(painter->opacity() * m_look.opacity);
    painter->translate(m_look.x, m_look.y);
    painter->translate(area.center());
    painter->scale(m_look.scale, m_look.scale);
    painter->translate(-area.center());
    if (m_look.blur > 0.05) {
        // A blur of radius r drawn as a copy shrunk by about r and smoothed back up: cheap, and at
        // the few points of radius a transition uses it reads as a blur.
        const double shrink = 1 / (1 + m_look.blur);
        // With a blur of 3, a source 200 pixels wide shrinks to 50. The floor of 1 keeps a tiny
        // source from vanishing.
        const QSize small(std::max(1, static_cast<int>(std::lround(source.width() * shrink))),
            std::max(1, static_cast<int>(std::lround(source.height() * shrink))));
        QPixmap reduced = source.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reduced.setDevicePixelRatio(1);
        painter->drawPixmap(area, reduced, QRectF(reduced.rect()));
    } else {
        painter->drawPixmap(area.topLeft(), source);
    }
    painter->restore();
}

namespace CrossFade {

QAbstractAnimation* animate(QWidget* widget, const Look& from, const Look& to, const Movement& movement,
    double delay, std::function<void()> finished)
{
    // Stopped part-way, the earlier animation does not emit `finished`, so its callback does not
    // run.
    if (QAbstractAnimation* earlier = running(widget)) {
        earlier->stop();
        earlier->deleteLater();
    }
    // The end is set here only when there is neither duration nor delay; `finished` then runs
    // before this function returns null.
    if (movement.duration() <= 0 && delay <= 0) {
        widget->setGraphicsEffect(nullptr);
        if (to != Look{}) {
            auto* effect = new LookEffect(widget);
            effect->setLook(to);
            widget->setGraphicsEffect(effect);
        }
        if (finished) {
            finished();
        }
        return nullptr;
    }
    auto* effect = new LookEffect(widget);
    // Set before the start, so the widget already wears `from` during the delay.
    effect->setLook(from);
    widget->setGraphicsEffect(effect);
    auto* group = new QSequentialAnimationGroup(widget);
    if (delay > 0) {
        group->addPause(static_cast<int>(std::lround(delay * 1000)));
    }
    auto* animation = new CurveAnimation(group);
    if (movement.spring) {
        animation->setSpring(*movement.spring);
    } else {
        animation->setCurve(movement.curve, movement.seconds);
    }
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Setting another effect on the widget deletes this one, which can happen while the animation
    // still holds it.
    QPointer<LookEffect> guardedEffect(effect);
    QObject::connect(animation, &QVariantAnimation::valueChanged, group, [guardedEffect, from, to](const QVariant& value) {
        if (guardedEffect) {
            guardedEffect->setLook(Look::between(from, to, value.toDouble()));
        }
    });
    group->addAnimation(animation);
    widget->setProperty(animationProperty, QVariant::fromValue(static_cast<QObject*>(group)));
    QPointer<QWidget> guarded(widget);
    QObject::connect(group, &QAbstractAnimation::finished, widget, [guarded, group, to, finished = std::move(finished)] {
        // At rest, the widget draws directly again (unless it rests in a look of its own).
        if (guarded) {
            if (to == Look{}) {
                guarded->setGraphicsEffect(nullptr);
            }
            // Cleared before the callback runs, so an animation started from there keeps its own
            // entry in the property.
            guarded->setProperty(animationProperty, QVariant());
        }
        // Deleted later, because the group is still emitting this signal.
        group->deleteLater();
        if (finished) {
            finished();
        }
    });
    group->start();
    return group;
}

QAbstractAnimation* swap(QWidget* widget, const std::function<void()>& change, const Look& outgoing,
    const Look& incoming, const Movement& movement, bool animate)
{
    // Whatever the reason for not animating, the change itself is still made.
    if (!animate || !widget->parentWidget() || !widget->isVisible() || movement.duration() <= 0) {
        change();
        return nullptr;
    }
    // The old picture, without an effect of a swap still under way.
    if (QAbstractAnimation* earlier = running(widget)) {
        earlier->stop();
        earlier->deleteLater();
        widget->setGraphicsEffect(nullptr);
    }
    // The picture has to be grabbed before the change, or it would show the new content.
    leave(widget, outgoing, movement);
    change();
    // Qualified because the parameter `animate` hides the function of that name.
    return CrossFade::animate(widget, incoming, {}, movement);
}

namespace {

bool canLeave(const QWidget* widget, const Movement& movement)
{
    return widget->parentWidget() && widget->isVisible() && movement.duration() > 0;
}

} // namespace

QAbstractAnimation* leave(QWidget* widget, const Look& to, const Movement& movement)
{
    // Checked here as well as in the overload, so no grab is made for a picture that would not be
    // shown.
    return canLeave(widget, movement) ? leave(widget, widget->grab(), to, movement) : nullptr;
}

QAbstractAnimation* leave(QWidget* widget, QPixmap pixmap, const Look& to, const Movement& movement)
{
    if (!canLeave(widget, movement)) {
        return nullptr;
    }
    // The picture is a sibling of the widget, so the same geometry puts it in the same place, and
    // raising it keeps it above the new content.
    auto* picture = new Picture(std::move(pixmap), widget->parentWidget());
    picture->setObjectName(QStringLiteral("crossFadePicture"));
    picture->setGeometry(widget->geometry());
    picture->show();
    picture->raise();
    return CrossFade::animate(picture, {}, to, movement, 0, [picture] { picture->deleteLater(); });
}

Swap symbolReplace(bool reduceMotion)
{
    if (reduceMotion) {
        return {.outgoing = {.opacity = 0}, .incoming = {.opacity = 0}, .movement = Motion::reducedChange};
    }
    // At an eased progress of 0.5 the incoming symbol stands at a scale of 0.6 + 0.4 × 0.5 = 0.8
    // and an opacity of 0.5.
    return {
        .outgoing = {.scale = 0.6, .opacity = 0},
        .incoming = {.scale = 0.6, .opacity = 0},
        .movement = Movement::along(Motion::easeOut, 0.2),
    };
}

QAbstractAnimation* swap(QWidget* widget, const std::function<void()>& change, const Swap& how, bool animate)
{
    return swap(widget, change, how.outgoing, how.incoming, how.movement, animate);
}

std::optional<Look> lookOf(const QWidget* widget)
{
    // A widget resting in a look of its own also answers here, although nothing runs on it any
    // more.
    if (const auto* effect = qobject_cast<const LookEffect*>(widget->graphicsEffect())) {
        return effect->look();
    }
    return std::nullopt;
}

QAbstractAnimation* running(const QWidget* widget)
{
    // An unset or cleared property yields a null object, and so a null animation.
    return qobject_cast<QAbstractAnimation*>(widget->property(animationProperty).value<QObject*>());
}

} // namespace CrossFade

} // namespace kestrivalon
